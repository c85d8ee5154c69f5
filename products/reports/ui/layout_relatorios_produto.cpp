#include "products/reports/ui/layout_relatorios_produto.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

namespace products::relatorios {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

platform::report::ReportDefinition RelatorioBase(const QString& Nome, const QString& Cabecalho,
                                                 bool Paisagem) {
    platform::report::ReportDefinition r;
    r.name = Nome;
    if (Paisagem)
        std::swap(r.page.width, r.page.height);
    // The printable width; the date and time keep to its right end.
    const double w = r.page.width - r.page.marginLeft - r.page.marginRight;
    TextStyle normal;
    normal.pointSize = 8;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;
    r.title.height = kAlturaTitulo;
    r.title.Add(
        Element::Text(0, 0, w - 40, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), grande));
    r.title.Add(Element::Text(0, 6, w - 40, 4.5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(w - 40, 0, 40, 4.5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(w - 40, 4.5, 40, 4.5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:nn"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(0, 11, w, 5, platform::report::LiteralText(Cabecalho), negrito)
                    .Align(HAlign::Center));
    r.title.Add(
        Element::Text(0, 16, w, 4.5, QStringLiteral("[Titulo]"), normal).Align(HAlign::Center));
    r.title.Add(Element::Line(0, 21, w, 21, 0.3));
    r.pageFooter.height = 10;
    r.pageFooter.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    r.pageFooter.Add(Element::Text(0, 1, w - 70, 4.5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(Element::Text(w - 70, 1, 70, 4.5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
                         .Align(HAlign::Right));
    return r;
}

platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({Nome, Endereco, Numero, Complemento});
    return empresa;
}

std::shared_ptr<platform::report::ReportDataset> DatasetLinhas(const QString& Nome,
                                                               QStringList Campos) {
    Campos << kLinhaPar;
    return std::make_shared<platform::report::ReportDataset>(Nome, Campos);
}

void AdicionarLinha(platform::report::ReportDataset& Linhas, QVariantList Valores) {
    Valores << (Linhas.RowCount() % 2 == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    Linhas.AppendRow(Valores);
}

Element FundoLinhaPar(double Largura, double Altura) {
    Element e = Element::Rect(0, 0, Largura, Altura, 0, QColor(235, 235, 235)).ToBandBottom();
    e.printWhen = [](const platform::report::BandContext& c) {
        return c.Field(kLinhaPar).toString() == QLatin1String("S");
    };
    return e;
}

framework::TRelatorioPtr NovoRelatorio(platform::report::ReportDefinition Definicao,
                                       const QString& Titulo, const QString& NomeArquivo) {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = std::move(Definicao);
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"), NomeArquivo);
    return r;
}

namespace {

// Toggles its box on a click of the caption.
class TRotuloCaixa : public QLabel {
public:
    TRotuloCaixa(const QString& texto, QCheckBox* caixa, QWidget* pai)
        : QLabel(texto, pai), FCaixa(caixa) {
        setWordWrap(true);
        setBuddy(caixa);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (FCaixa->isEnabled())
            FCaixa->toggle();
    }

private:
    QCheckBox* FCaixa;
};

}  // namespace

QCheckBox* CaixaMarcacao(QWidget* Pai, QVBoxLayout* L, const QString& Texto) {
    // Box and caption share one container, so disabling the container greys both.
    auto* grupo = new QWidget(Pai);
    auto* linha = new QHBoxLayout(grupo);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* caixa = new QCheckBox(grupo);
    caixa->setAccessibleName(Texto);
    linha->addWidget(caixa, 0, Qt::AlignTop);
    linha->addWidget(new TRotuloCaixa(Texto, caixa, grupo), 1);
    L->addWidget(grupo);
    return caixa;
}

void Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, Pai);
    r->setBuddy(Editor);
    L->addWidget(r);
    L->addWidget(Editor);
}

}  // namespace products::relatorios
