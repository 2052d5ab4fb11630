"""Bausteine des Inhaltsgenerators: Bilder, Klaenge, Musik und Level aus assets/."""
