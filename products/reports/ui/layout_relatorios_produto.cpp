#include "products/reports/ui/layout_relatorios_produto.h"

#include "framework/forms/ui/relatorio_padrao.h"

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
    return framework::RelatorioPadrao(Nome, Cabecalho, Paisagem, true);
}

platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento) {
    return framework::DatasetEmpresa(Nome, Endereco, Numero, Complemento);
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
    return framework::NovoRelatorio(std::move(Definicao), Titulo, NomeArquivo);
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
