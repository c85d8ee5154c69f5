/*
 * Offers three paper formats for one stored quote and builds its report on request. The
 * constructor selects the format remembered in config.ini and sets a default query; Exibir opens
 * the tab through the menu and passes the code on to Configurar. CriarRelatorio then reads the
 * quote by FCodigo, so the code, and any other query, must be set before it runs.
 */
#include "sales/quotes/ui/frm_orcamento_imprimir.h"

#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace sales {

TfrmOrcamentoImprimir::TfrmOrcamentoImprimir(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmOrcamentoImprimir"));
    setWindowTitle(QString::fromUtf8("Orçamento"));
    // A widget holds a single layout, so the one already there is reused.
    auto* l = qobject_cast<QVBoxLayout*>(CamposFiltros->layout());
    if (!l)
        l = new QVBoxLayout(CamposFiltros);
    l->addWidget(new QLabel(QStringLiteral("Formato"), CamposFiltros));
    cbFormato = new QComboBox(CamposFiltros);
    cbFormato->setObjectName(QStringLiteral("cbFormato"));
    // The order must follow TFormatoImpressaoOrcamento, since the index is cast to and from it.
    cbFormato->addItems(
        {QStringLiteral("Folha inteira"), QStringLiteral("Meia folha"), QStringLiteral("Bobina")});
    framework::TConfigINIOrcamento& ini = framework::ConfigINI().Orcamento();
    cbFormato->setCurrentIndex(static_cast<int>(
        FormatoImpressaoConfigurado(ini.RelatorioMeiaFolha(), ini.RelatorioBobina())));
    l->addWidget(cbFormato);
    FConsulta = std::make_shared<TConsultaImpressaoOrcamentoFireDAC>(framework::kDefinicaoConexao);
}

TfrmOrcamentoImprimir* TfrmOrcamentoImprimir::Exibir(int Codigo) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmOrcamentoImprimir>(
        QApplication::activeWindow(), framework::UsuarioSessao(), QStringLiteral("btnMovOrcamento"),
        [Codigo](TfrmOrcamentoImprimir& aba) { aba.Configurar(Codigo); });
}

void TfrmOrcamentoImprimir::Configurar(int Codigo) {
    FCodigo = Codigo;
    setWindowTitle(QString::fromUtf8("Orçamento %1").arg(Codigo));
}

void TfrmOrcamentoImprimir::DefinirConsulta(std::shared_ptr<IConsultaImpressaoOrcamento> Consulta) {
    FConsulta = std::move(Consulta);
}

TFormatoImpressaoOrcamento TfrmOrcamentoImprimir::FormatoSelecionado() const {
    return static_cast<TFormatoImpressaoOrcamento>(cbFormato->currentIndex());
}

framework::TRelatorioPtr TfrmOrcamentoImprimir::CriarRelatorio() {
    const TFormatoImpressaoOrcamento formato = FormatoSelecionado();
    framework::TRelatorioPtr r =
        FRelatorios.Carregar(ConsultarImpressaoOrcamento(*FConsulta, FCodigo), formato);
    framework::TConfigINIOrcamento& ini = framework::ConfigINI().Orcamento();
    // Reached only when the report was built. Both keys are written, so the previous choice is
    // cleared; the full sheet leaves both False.
    ini.SetRelatorioMeiaFolha(formato == TFormatoImpressaoOrcamento::foMeiaFolha);
    ini.SetRelatorioBobina(formato == TFormatoImpressaoOrcamento::foBobina);
    return r;
}

}  // namespace sales
