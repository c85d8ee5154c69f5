#pragma once

class QApplication;

namespace platform::ui {

// What every program of the suite does right after it creates its QApplication:
// - Qt's own texts (standard buttons, file and message dialogs) in Brazilian Portuguese, from
//   the installation's Qt translations;
// - SIGTERM and SIGINT end the program in order: every event loop (the main one and those of
//   open dialogs) is left, so that main returns and the program's objects close the database
//   as on "Encerrar"; a transaction left open is rolled back by the engine. Nobody is asked:
//   the signal comes from the system (logout, shutdown, kill), where no one would answer.
void PrepararAplicacao(QApplication& app);

}  // namespace platform::ui
