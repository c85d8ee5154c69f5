/*
 * Runs analysis queries on a worker thread, either one detail page or a list of views in turn.
 * Dados and Erros have one slot per view, and FConcluidos tells how many slots from the start are
 * finished. A failure is kept as text in the slot of its view, and the remaining views still run.
 */
#include "analytics/analyses/ui/leitura_analises_thread.h"

#include <QDate>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/consulta_analise_firedac.h"
#include "analytics/analyses/store/consulta_detalhe_analise_firedac.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace analytics {

TLeituraAnalisesThread::TLeituraAnalisesThread(const QString& Conexao,
                                               std::shared_ptr<IConsultaAnalise> Consulta,
                                               const TPeriodoAnalise& Periodo,
                                               const QVector<TVisaoAnalise>& Visoes,
                                               const TPermissoesAnalise& Permissoes)
    : FConexao(Conexao),
      FPermissoes(Permissoes),
      FVisoes(Visoes),
      FPeriodo(Periodo),
      FConsulta(std::move(Consulta)) {
    // The slots exist before the thread starts, so run fills them by index without growing the
    // lists.
    Dados.resize(Visoes.size());
    for (int i = 0; i < Visoes.size(); ++i) {
        Erros << QString();
    }
}

void TLeituraAnalisesThread::run() {
    // Handed to the queries so that they can notice an interruption while they are working.
    const TCancelamentoAnalise cancelado = [this] { return isInterruptionRequested(); };
    const auto texto = [](const std::exception& e) {
        if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
            return erro->Mensagem();
        }
        return QString::fromUtf8(e.what());
    };
    if (SomenteDetalhe) {
        try {
            if (FVisoes.isEmpty()) {
                throw EArgumentoAnalise(QString::fromUtf8("Informe a visão do detalhamento."));
            }
            TConsultaDetalheAnaliseFireDAC detalhe(FConexao);
            ExecutarDetalheAnalise(&detalhe, FPermissoes, FVisoes.first().Definicao, Pagina,
                                   cancelado, Deslocamento, FPeriodo);
        } catch (const framework::EAbort&) {
            Erros[0] = QStringLiteral("Consulta cancelada.");
        } catch (const std::exception& e) {
            if (!Erros.isEmpty()) {
                Erros[0] = texto(e);
            }
        }
        // Published after the page or the error text is in place; a reader that loads the counter
        // with acquire order sees both.
        FConcluidos.store(1, std::memory_order_release);
        return;
    }
    std::shared_ptr<IConsultaAnalise> consulta =
        FConsulta ? FConsulta : std::make_shared<TConsultaAnaliseFireDAC>(FConexao);
    // Taken once, so that all views of a run share the same date even if midnight passes between
    // them.
    const TDateTime hoje = platform::base::DateToTDateTime(QDate::currentDate());
    for (int i = 0; i < FVisoes.size(); ++i) {
        try {
            // After an interruption the remaining views are not queried; each gets the
            // cancellation text and still counts as finished.
            if (isInterruptionRequested()) {
                throw framework::EAbort();
            }
            const TVisaoAnalise& v = FVisoes.at(i);
            if (v.Definicao.Conjunto.isEmpty()) {
                throw EOperacaoAnalise(v.Nome +
                                       QString::fromUtf8(". Visão indisponível ou sem permissão."));
            }
            TResultadoAnalise r;
            ExecutarConsultaAnalise(consulta.get(), FPermissoes, v.Definicao, r, cancelado,
                                    FPeriodo, hoje);
            // Assigned after the query succeeds, so a failed or cancelled view keeps its empty
            // result and no partial rows.
            Dados[i] = r;
        } catch (const framework::EAbort&) {
            Erros[i] = QStringLiteral("Consulta cancelada.");
        } catch (const std::exception& e) {
            Erros[i] = texto(e);
        }
        // Stored after the slot is written: a value of 2 means that slots 0 and 1 can be read
        // while the third view is still running.
        FConcluidos.store(i + 1, std::memory_order_release);
    }
}

}  // namespace analytics
