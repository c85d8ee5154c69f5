/*
 * Builds the purchase suggestion report from three editors: the months of analysis and two boxes
 * asking for the histories. Filtro turns the editors into a filter, and CriarRelatorio passes it
 * through the period check to the query and then to the report loader.
 */
#include "purchasing/quotations/ui/frm_sugestao_compra.h"

#include "purchasing/quotations/store/consulta_sugestao_compra_firedac.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace purchasing {

TfrmSugestaoCompra::TfrmSugestaoCompra(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaSugestaoCompraFireDAC>()) {
    setObjectName(QStringLiteral("frmSugestaoCompra"));
    setWindowTitle(QString::fromUtf8("Sugestão de compra"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edMeses = new QSpinBox(CamposFiltros);
    edMeses->setObjectName(QStringLiteral("edMeses"));
    // The spin box holds its value within 1 to 12, so a filter read from this editor passes the
    // period check.
    edMeses->setRange(1, 12);
    edMeses->setValue(1);
    auto* rotulo = new QLabel(QString::fromUtf8("Meses de análise"), CamposFiltros);
    rotulo->setBuddy(edMeses);
    l->addWidget(rotulo);
    l->addWidget(edMeses);
    ckCompras = new QCheckBox(QString::fromUtf8("Mostrar últimas compras"), CamposFiltros);
    ckCompras->setObjectName(QStringLiteral("ckCompras"));
    ckVendas = new QCheckBox(QString::fromUtf8("Mostrar últimas vendas"), CamposFiltros);
    ckVendas->setObjectName(QStringLiteral("ckVendas"));
    l->addWidget(ckCompras);
    l->addWidget(ckVendas);
    l->addStretch(1);
}

// The object must not be null, since CriarRelatorio dereferences it without a test.
void TfrmSugestaoCompra::DefinirConsulta(std::shared_ptr<IConsultaSugestaoCompra> Consulta) {
    FConsulta = std::move(Consulta);
}

TFiltroSugestaoCompra TfrmSugestaoCompra::Filtro() const {
    TFiltroSugestaoCompra f;
    f.Meses = edMeses->value();
    f.MostrarCompras = ckCompras->isChecked();
    f.MostrarVendas = ckVendas->isChecked();
    return f;
}

framework::TRelatorioPtr TfrmSugestaoCompra::CriarRelatorio() {
    // The editors are read once, so the query and the report layout work from the same filter and
    // the histories printed match those asked for.
    const TFiltroSugestaoCompra f = Filtro();
    TDadosSugestaoCompra dados;
    ValidarPeriodoSugestaoCompra(*FConsulta, f, dados);
    return FRelatorio.Carregar(dados, f);
}

}  // namespace purchasing
