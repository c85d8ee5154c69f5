#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {
class Connection;
}

namespace serviceorders {

// One write of the general orders in one transaction on a transactional connection of the
// definition (read committed, no wait, the named tables reserved): Escrever runs after the
// start, then the step set by DefinirAntesDeConfirmarOSGeral, then the commit. A commit whose
// answer is lost hands the error's text to Indeterminada, which raises the writer's own
// exception; any other failure rolls back and goes on unchanged. The connection is freed.
void GravarOSGeral(const QString& Definicao, const QStringList& Reservas,
                   const std::function<void(platform::db::Connection&)>& Escrever,
                   const std::function<void(const QString& Erro)>& Indeterminada);

// A step run right before each commit of the general order writers (none by default): the
// tests cut the server link or start a second write there.
void DefinirAntesDeConfirmarOSGeral(std::function<void()> Passo);

// The workstation's clock of the general order writers (the reopening's "today", the
// cancellation's moment); the tests set it. An empty function puts the system clock back.
void DefinirRelogioOSGeral(std::function<QDateTime()> Relogio);
QDateTime AgoraOSGeral();

}  // namespace serviceorders
