#pragma once

// A stage that drives screws in or takes them out. A run of such stages in a row can share one
// segment of the progress bar; the stage runner lists a run for whoever wires its members together.
class IScrewStage {
  public:
    virtual ~IScrewStage() = default;

    // How many screws this stage works; the run's bar counts them all.
    virtual int ScrewCount() const = 0;
};
