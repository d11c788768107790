#pragma once

// A stage whose objects must be set up when the level starts, before any stage runs: new parts
// kept out of sight until their stage puts them on, screws handed to the stand. The stage runner
// calls it once per stage object, in stage order, without knowing which mechanic it is.
class IStagePreparation {
  public:
    virtual ~IStagePreparation() = default;

    virtual void PrepareAtLevelStart() = 0;
};
