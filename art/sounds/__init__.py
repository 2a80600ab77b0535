"""Everything the game plays: `speech`, `effects`, `loops` and `music`, balanced by `levels`."""
