/*
 * Shows a print preview of one stored quotation. Exibir opens the tab and hands the quotation
 * number and the format to Configurar; CriarRelatorio then uses the format to choose which read
 * fills a local data object and which loader of FRelatorio turns it into the report.
 */
#include "purchasing/quotations/ui/frm_previa_impressao_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "purchasing/quotations/store/consulta_impressao_cotacao_firedac.h"

namespace purchasing {

TfrmPreviaImpressaoCotacao::TfrmPreviaImpressaoCotacao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaImpressaoCotacao"));
    setWindowTitle(QString::fromUtf8("Cotação de preços"));
    // Sets the three query pointers in one call, because CriarRelatorio dereferences whichever one
    // the format needs without testing it for null.
    DefinirConsulta(std::make_shared<TConsultaImpressaoCotacaoFireDAC>());
}

// Must run before the report is made, since CriarRelatorio reads both fields. fcImpressao has no
// branch here because the constructor has already given the title for it.
void TfrmPreviaImpressaoCotacao::Configurar(int Codigo, TFormatoRelatorioCotacao Formato) {
    FCodigo = Codigo;
    FFormato = Formato;
    if (Formato == TFormatoRelatorioCotacao::fcApuracao)
        setWindowTitle(QString::fromUtf8("Apuração por fornecedor"));
    else if (Formato == TFormatoRelatorioCotacao::fcMapa)
        setWindowTitle(QString::fromUtf8("Mapa de preços"));
}

TfrmPreviaImpressaoCotacao* TfrmPreviaImpressaoCotacao::Exibir(QWidget* Dono, int Codigo,
                                                               TFormatoRelatorioCotacao Formato) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaImpressaoCotacao>(
        Dono, framework::UsuarioSessao(), kMenuCotacaoProduto,
        [Codigo, Formato](TfrmPreviaImpressaoCotacao& aba) { aba.Configurar(Codigo, Formato); },
        [](QWidget*) { return false; });
}

framework::TRelatorioPtr TfrmPreviaImpressaoCotacao::CriarRelatorio() {
    switch (FFormato) {
        case TFormatoRelatorioCotacao::fcImpressao: {
            TDadosImpressaoCotacao d;
            ConsultarCotacaoGravada(*FConsulta, FCodigo, d);
            return FRelatorio.Carregar(d);
        }
        case TFormatoRelatorioCotacao::fcApuracao: {
            TDadosApuracaoCotacao d;
            ConsultarApuracaoGravada(*FConsultaApuracao, FCodigo, d);
            return FRelatorio.CarregarApuracao(d);
        }
        case TFormatoRelatorioCotacao::fcMapa: {
            TDadosMapaCotacao d;
            ConsultarMapaGravado(*FConsultaMapa, FCodigo, d);
            return FRelatorio.CarregarMapa(d);
        }
    }
    // Reached only when FFormato holds a value outside the three enumerators, as after a cast,
    // because each case above returns.
    throw framework::EArgumentOutOfRangeException(mensagens_impressao_cotacao::kFormatoInvalido);
}

}  // namespace purchasing
