/*
 * Runs one dashboard query on a worker thread and turns its outcome into either a page or a flag
 * with an error text. The result fields carry no lock, so they are read after run() has ended.
 */
#include "analytics/dashboard/ui/leitura_central_thread.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/erro.h"

#include <exception>

namespace analytics {

TLeituraCentralThread::TLeituraCentralThread(std::shared_ptr<IConsultaCentral> Consulta,
                                             const TFiltroCentral& Filtro, TSecaoCentral Secao,
                                             const TPermissoesCentral& Permissoes, QObject* parent)
    : QThread(parent),
      FConsulta(std::move(Consulta)),
      FFiltro(Filtro),
      FSecao(Secao),
      FPermissoes(Permissoes) {}

void TLeituraCentralThread::run() {
    // An exception must not leave run(), as that would end the process. The first matching handler
    // wins, so the specific types stand before std::exception.
    try {
        FResultado = ConsultarCentral(FConsulta.get(), FPermissoes, FSecao, FFiltro);
    } catch (const framework::EAbort& e) {
        FFalhou = true;
        FErro = QString::fromUtf8(e.what());
    } catch (const platform::base::EErro& e) {
        FFalhou = true;
        FErro = e.Mensagem();
    } catch (const std::exception& e) {
        FFalhou = true;
        FErro = QString::fromUtf8(e.what());
    } catch (...) {
        FFalhou = true;
        FErro = QStringLiteral("Falha desconhecida na leitura da Central.");
    }
}

}  // namespace analytics
