/*
 * Issues one slip in a single call: reads the receivable and the configuration, fills a data
 * module that lives only for that call, lets the caller stamp the title and then shows the slip. A
 * step that throws keeps the later ones from running.
 */
#include "banking/boletos/ui/boleto_individual.h"

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"

namespace banking {

namespace {

std::function<void(TBoleto&)>& Preparacao() {
    // Created at the first use and kept for the whole process; while empty, no preparation runs.
    static std::function<void(TBoleto&)> preparar;
    return preparar;
}

}  // namespace

void DefinirPreparacaoBoletoIndividual(std::function<void(TBoleto&)> Preparar) {
    Preparacao() = std::move(Preparar);
}

void EmitirBoletoIndividual(QWidget* Dono, qint64 Titulo, platform::base::Currency Valor,
                            const std::function<void()>& Marcar) {
    (void)Dono;
    framework::TConsultaComConexao titulo = framework::AbrirConsultaFireDAC(
        QStringLiteral("select * from VWCONTAR where REC_IDRECEBER = :Titulo"), {Titulo});
    if (titulo->Eof()) {
        // Removed by another session since the list was read: no slip, no stamp.
        throw platform::base::EErro(
            QString::fromUtf8("O título %1 não foi encontrado.").arg(Titulo));
    }
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
    TBoleto boleto;
    // Runs before Configurar, so the folder and window settings it makes are already in place
    // there.
    if (Preparacao()) {
        Preparacao()(boleto);
    }
    boleto.Configurar(!config->Eof(), CamposDe(config.Consulta()));
    boleto.AdicionarTituloEmissao(CamposDe(titulo.Consulta()), CamposDe(config.Consulta()), Valor,
                                  false);
    if (Marcar) {
        Marcar();
    }
    boleto.Visualizar();
}

}  // namespace banking
