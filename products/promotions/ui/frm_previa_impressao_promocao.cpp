/*
 * Builds the printed list of one promotion and the tab that previews it. Relatorio lays out the
 * page with bracketed field names, and Carregar supplies the datasets and the variable that those
 * names refer to, so a renamed column has to change in both. The tab holds a promotion code and a
 * query object; when a report is requested it reads the promotion and passes the result to
 * Carregar. Exibir is the way in and keeps one tab per promotion code.
 */
#include "products/promotions/ui/frm_previa_impressao_promocao.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "products/promotions/store/consulta_impressao_promocao.h"
#include "products/promotions/ui/frm_promocao.h"

namespace products {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {
// A helper column of the lines: "S" on the even ones, which print on a grey background.
const QString kLinhaPar = QStringLiteral("calc_LINHAPAR");
}  // namespace

platform::report::ReportDefinition TdmImpressaoPromocao::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Promoção");
    // The styles build on each other by copy, so a change to normal made before the copies reaches
    // the bold and the large one too.
    TextStyle normal;
    normal.pointSize = 9;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 13;

    // The lowest text starts at 19 and is 5 high, ending at 24, just inside this height.
    r.title.height = 25;
    r.title.Add(Element::Text(0, 0, 150, 7, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), grande)
                    .Named(QStringLiteral("memEmpresa")));
    r.title.Add(Element::Text(0, 7, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    // In these formats mm stands for the month and nn for the minutes.
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:nn"))
                    .Align(HAlign::Right));
    // The code arrives already padded from Carregar, since this text joins a number with a
    // description and sets no format.
    r.title.Add(Element::Text(0, 13, 190, 6,
                              QString::fromUtf8("Promoção: [qryPromocao.calc_CODIGO] - "
                                                "[qryPromocao.PRM_DESCRICAO]"),
                              negrito));
    r.title.Add(Element::Text(0, 19, 190, 5,
                              QString::fromUtf8("Válida até o dia: [qryPromocao.PRM_DTVALIDADE]"),
                              negrito)
                    .Format(QStringLiteral("dd/mm/yyyy")));

    // The headings share left edges and widths with the detail texts below (0/20, 22/108, 130/30,
    // 160/30, ending at 190), so a column has to be moved in both bands.
    r.pageHeader.height = 7;
    r.pageHeader.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.pageHeader.Add(
        Element::Text(0, 1, 20, 5, QString::fromUtf8("Código"), negrito).Align(HAlign::Center));
    r.pageHeader.Add(
        Element::Text(22, 1, 108, 5, QString::fromUtf8("Descrição do Produto"), negrito));
    r.pageHeader.Add(Element::Text(130, 1, 30, 5, QString::fromUtf8("Valor Promoção"), negrito)
                         .Align(HAlign::Right));
    r.pageHeader.Add(
        Element::Text(160, 1, 30, 5, QStringLiteral("Valor Normal"), negrito).Align(HAlign::Right));
    r.pageHeader.Add(Element::Line(0, 6.5, 190, 6.5, 0.3));

    // The band is tied to the item dataset, so its fields need no dataset prefix, unlike those of
    // the title.
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("qryPromocaoItem");
    linhas.detail.height = 5;
    // The background runs to the bottom of the band because a long description can stretch the row
    // beyond its height of 5.
    Element fundo = Element::Rect(0, 0, 190, 5, 0, QColor(235, 235, 235)).ToBandBottom();
    // Decided row by row from the helper column that Carregar fills, which leaves rows 1, 3 and 5
    // white and shades 2, 4 and 6.
    fundo.printWhen = [](const platform::report::BandContext& c) {
        return c.Field(kLinhaPar).toString() == QLatin1String("S");
    };
    linhas.detail.Add(std::move(fundo));
    linhas.detail.Add(Element::Text(0, 0.5, 20, 4.5, QStringLiteral("[PRMI_IDPRODUTO]"), normal)
                          .Format(QStringLiteral("000000"))
                          .Align(HAlign::Center));
    linhas.detail.Add(
        Element::Text(22, 0.5, 108, 4.5, QStringLiteral("[PRMI_PRODDESCRICAO]"), normal).Stretch());
    linhas.detail.Add(
        Element::Text(130, 0.5, 30, 4.5, QStringLiteral("[PRMI_VLRPROMOCIONAL]"), negrito)
            .Format(QStringLiteral(",0.00"))
            .Align(HAlign::Right));
    linhas.detail.Add(
        Element::Text(160, 0.5, 30, 4.5, QStringLiteral("[PRMI_PRODVLRUNITARIO]"), normal)
            .Format(QStringLiteral(",0.00"))
            .Align(HAlign::Right));
    r.masters.push_back(std::move(linhas));

    r.pageFooter.height = 11;
    r.pageFooter.Add(
        Element::Text(0, 0, 190, 4.5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    r.pageFooter.Add(Element::Line(0, 5, 190, 5, 0.3));
    r.pageFooter.Add(Element::Text(0, 5.5, 190, 4.5, QStringLiteral("[NomeArquivo]"), normal));
    return r;
}

// Company and promotion become datasets of one row and the items a dataset with one row per
// product, or no rows when there are none. Values are matched to columns by position, so a new
// column needs its value at the same place in AppendRow.
framework::TRelatorioPtr TdmImpressaoPromocao::Carregar(const TDadosImpressaoPromocao& d) const {
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero, d.EmpresaComplemento});
    auto promocao = std::make_shared<ReportDataset>(
        QStringLiteral("qryPromocao"),
        QStringList{"PRM_IDPROMOCAO", "PRM_DESCRICAO", "PRM_DTVALIDADE", "calc_CODIGO"});
    // An invalid validity is passed as a null value instead of an invalid date. The last value
    // pads the code to six digits: 42 becomes 000042.
    promocao->AppendRow({d.Codigo, d.Descricao,
                         d.Validade.isValid() ? QVariant(d.Validade) : QVariant(),
                         QStringLiteral("%1").arg(d.Codigo, 6, 10, QChar('0'))});
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("qryPromocaoItem"),
        QStringList{"PRMI_IDPRODUTO", "PRMI_PRODDESCRICAO", "PRMI_VLRPROMOCIONAL",
                    "PRMI_PRODVLRUNITARIO", kLinhaPar});
    // The count starts at 0, so n = 0 is the first printed row and gets N, and n = 1 is the second
    // and gets S.
    for (qsizetype n = 0; n < d.Itens.size(); ++n) {
        const TItemImpressaoPromocao& i = d.Itens[n];
        itens->AppendRow({i.Codigo, i.Descricao, QVariant::fromValue(i.PrecoPromocional),
                          QVariant::fromValue(i.PrecoNormal),
                          n % 2 == 1 ? QStringLiteral("S") : QStringLiteral("N")});
    }
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(promocao).Add(itens);
    // Fills the [NomeArquivo] text of the page footer, with the code unpadded: code 42 gives
    // Promoção 42.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QString::fromUtf8("Promoção %1").arg(d.Codigo));
    return relatorio;
}

TfrmPreviaImpressaoPromocao::TfrmPreviaImpressaoPromocao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaImpressaoPromocaoFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaImpressaoPromocao"));
    setWindowTitle(QString::fromUtf8("Promoção"));
}

TfrmPreviaImpressaoPromocao::~TfrmPreviaImpressaoPromocao() = default;

// Takes ownership and destroys the previous query. The new one must not be null, because
// CriarRelatorio dereferences it, and it takes effect from the next report created.
void TfrmPreviaImpressaoPromocao::DefinirConsulta(
    std::unique_ptr<IConsultaImpressaoPromocao> Consulta) {
    FConsulta = std::move(Consulta);
}

// Queries again on each call, so a new report shows the promotion as stored at that moment.
// Definir must have set the code before; until then it is 0.
framework::TRelatorioPtr TfrmPreviaImpressaoPromocao::CriarRelatorio() {
    return FRelatorio.Carregar(ConsultarImpressaoPromocao(*FConsulta, FCodigo));
}

// The first function gives a new tab its code and the second recognises a tab already showing it.
// With promotion 5 open, asking for 7 adds a tab, while asking for 5 again returns to the first.
// Without an owner the main window is used.
TfrmPreviaImpressaoPromocao* TfrmPreviaImpressaoPromocao::Exibir(int Codigo, QWidget* Dono) {
    return AbrirPeloMenu<TfrmPreviaImpressaoPromocao>(
        Dono ? Dono : framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuPromocoes,
        [Codigo](TfrmPreviaImpressaoPromocao& aba) { aba.Definir(Codigo); },
        [Codigo](QWidget* w) {
            // Other kinds of tab give null here and so never match.
            auto* aba = qobject_cast<TfrmPreviaImpressaoPromocao*>(w);
            return aba && aba->Codigo() == Codigo;
        });
}

}  // namespace products
