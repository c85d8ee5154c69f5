/*
 * Builds the receipt a client signs when one object of an order is handed back, and shows it in a
 * preview tab. Exibir opens the tab if the user has the right and passes it the order and object.
 * On generation, CriarRelatorio runs the query for that selection and hands the result to
 * Carregar, which joins the relRecibo layout to three datasets of one row each. The layout finds
 * its values by the names in brackets, so a dataset or column renamed in Carregar must be renamed
 * in relRecibo too.
 */
#include "serviceorders/general/ui/recibo_entrega_objeto.h"

#include "framework/session/store/usuario.h"
#include "serviceorders/general/core/impressao_os_geral.h"
#include "serviceorders/general/store/consulta_recibo_entrega_objeto_firedac.h"
#include "serviceorders/general/ui/imprimir_os_geral.h"

#include <QApplication>

namespace serviceorders {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;

namespace {

// The right edge shared by the whole layout. Boxes meant to end there are sized to it: the date
// starts at 190 - 40 = 150, just where the company name box ends.
constexpr double kLargura = 190;
const QString kData = QStringLiteral("dd/mm/yyyy");

Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    platform::report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// Captions are read as UTF-8 because several carry accents, such as "Endereço :"; the field
// expressions given to Campo are plain ASCII.
Element Rotulo(double x, double y, double w, const char* t) {
    return Texto(x, y, w, 4.5, QString::fromUtf8(t), 8, true);
}

Element Campo(double x, double y, double w, const char* c, const QString& formato = {}) {
    Element e = Texto(x, y, w, 4.5, QString::fromLatin1(c));
    if (!formato.isEmpty())
        e.Format(formato);
    return e;
}

// A zero date means not filled in. It becomes an empty QVariant so that the field prints blank
// instead of showing the date that zero stands for.
QVariant Data(TDateTime d) {
    return d == 0 ? QVariant() : QVariant(platform::base::TDateTimeToDateTime(d));
}

}  // namespace

ReportDefinition TdmRelatorioReciboEntregaObjeto::relRecibo() {
    ReportDefinition r;
    r.name = QStringLiteral("relRecibo");
    r.title.height = 13;
    r.title.Add(Texto(0, 0, 150, 7, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 14, true));
    r.title.Add(Texto(0, 7.5, 150, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO]")));
    r.title.Add(Texto(kLargura - 40, 0, 40, 4, QStringLiteral("[Date]"), 7)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Texto(kLargura - 40, 4, 40, 4, QStringLiteral("[Time]"), 7)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    // A reference, so that the elements go into the report itself; a copy would be lost on return.
    auto& h = r.pageHeader;
    h.Add(Texto(0, 0, kLargura, 6, QStringLiteral("RECIBO DE ENTREGA"), 11, true)
              .Align(HAlign::Center));
    h.Add(Element::Line(0, 6.5, kLargura, 6.5, 0.3));
    h.Add(Rotulo(0, 7, 60, "DADOS DO CLIENTE"));
    h.Add(Rotulo(0, 12, 22, "Cliente :"));
    h.Add(Campo(22, 12, 168, "[DBOSGeral.ID_CLIENTE] - [DBOSGeral.CLI_RAZAOSOCIAL]"));
    h.Add(Rotulo(0, 16.5, 22, "Endereço :"));
    h.Add(Campo(22, 16.5, 168, "[DBOSGeral.CLI_ENDERECO]"));
    h.Add(Rotulo(0, 21, 22, "Bairro :"));
    h.Add(Campo(22, 21, 70, "[DBOSGeral.CLI_ENDBAIRRO]"));
    h.Add(Rotulo(95, 21, 25, "Cidade / UF :"));
    h.Add(Campo(120, 21, 70, "[DBOSGeral.CLI_ENDCIDADE]"));
    h.Add(Rotulo(0, 25.5, 22, "CNPJ / CPF :"));
    h.Add(Campo(22, 25.5, 60, "[DBOSGeral.CLI_CNPJCPF]"));
    h.Add(Rotulo(95, 25.5, 12, "CEP :"));
    h.Add(Campo(107, 25.5, 30, "[DBOSGeral.CLI_ENDCEP]"));
    h.Add(Element::Line(0, 30.5, kLargura, 30.5, 0.3));
    h.Add(Rotulo(0, 31, 60, "OBJETO"));
    // Leaves room for the last row, which starts at 31 and is 4.5 high, ending at 35.5.
    h.height = 36;

    platform::report::DataBand d;
    d.dataset = QStringLiteral("DBOSGeralObjetosRecibo");
    d.detail.height = 30;
    d.detail.Add(Rotulo(0, 0, 20, "Descrição"));
    d.detail.Add(Campo(20, 0, 75, "[DESCRICAO]"));
    d.detail.Add(Rotulo(97, 0, 15, "Modelo"));
    d.detail.Add(Campo(112, 0, 35, "[MODELO]"));
    d.detail.Add(Rotulo(150, 0, 12, "Série"));
    d.detail.Add(Campo(162, 0, 28, "[NU_SERIE]"));
    d.detail.Add(Rotulo(0, 5, 18, "Garantia"));
    d.detail.Add(Campo(18, 5, 25, "[DT_GARANTIA]", kData));
    d.detail.Add(Rotulo(48, 5, 18, "Revisão"));
    d.detail.Add(Campo(66, 5, 25, "[DT_REVISAO]", kData));
    d.detail.Add(Rotulo(96, 5, 16, "Entrega"));
    d.detail.Add(Campo(112, 5, 25, "[DT_ENTREGA]", kData));
    d.detail.Add(Rotulo(140, 5, 18, "Operador"));
    d.detail.Add(Campo(158, 5, 32, "[USU_NOME]"));
    d.detail.Add(Rotulo(0, 11, 60, "Detalhes sobre a entrega"));
    d.detail.Add(Rotulo(0, 16, 60, "Histórico da Entrega"));
    // The delivery notes are free text, so this field may stretch beyond its single line of 4.5.
    d.detail.Add(Texto(0, 21, kLargura, 4.5, QStringLiteral("[OBSERVACAO_ENTREGA]")).Stretch());
    r.masters.push_back(std::move(d));

    r.summary.height = 30;
    r.summary.Add(Texto(
        0, 3, kLargura, 4.5,
        QString::fromUtf8("Declaro para todos os fins que recebi o Objeto discriminado acima.")));
    // Two signature lines of 80 each, from 5 to 85 and from 105 to 185, with the client's and the
    // company's names centred below in boxes of the same width.
    r.summary.Add(Element::Line(5, 22, 85, 22, 0.2));
    r.summary.Add(Element::Line(105, 22, 185, 22, 0.2));
    r.summary.Add(Texto(5, 22.5, 80, 4.5, QStringLiteral("[DBOSGeral.CLI_RAZAOSOCIAL]"))
                      .Align(HAlign::Center));
    r.summary.Add(Texto(105, 22.5, 80, 4.5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"))
                      .Align(HAlign::Center));
    r.pageFooter.height = 6;
    r.pageFooter.Add(Texto(0, 1, kLargura, 4, QStringLiteral("[NomeArquivo]"), 7));
    return r;
}

// AppendRow takes its values by position, so each row must follow the order of the column list
// above it. The client's document and postcode are masked here, and a blank postcode is passed on
// as empty text without going through the mask.
framework::TRelatorioPtr TdmRelatorioReciboEntregaObjeto::Carregar(
    const TDadosReciboEntregaObjeto& d) {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = relRecibo();
    auto cliente = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBOSGeral"),
        QStringList{"ID_CLIENTE", "CLI_RAZAOSOCIAL", "CLI_CNPJCPF", "CLI_ENDERECO", "CLI_ENDBAIRRO",
                    "CLI_ENDCIDADE", "CLI_ENDCEP"});
    cliente->AppendRow(
        {d.ClienteCodigo, d.ClienteNome, FormatarDocumentoOSGeral(d.ClienteDocumento),
         d.ClienteEndereco, d.ClienteBairro, d.ClienteCidade,
         d.ClienteCEP.trimmed().isEmpty() ? QString() : FormatarCEPOSGeral(d.ClienteCEP)});
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.EmpresaNome, d.EmpresaEndereco, d.EmpresaNumero, d.EmpresaComplemento});
    auto objeto = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBOSGeralObjetosRecibo"),
        QStringList{"DT_ENTREGA", "DT_GARANTIA", "DT_REVISAO", "DESCRICAO", "MODELO", "NU_SERIE",
                    "OBSERVACAO_ENTREGA", "USU_NOME"});
    // The delivery date is converted directly, without the zero check of Data, because the query
    // refuses an object that has not been delivered. Guarantee and revision may be missing and go
    // through Data.
    objeto->AppendRow({QVariant(platform::base::TDateTimeToDateTime(d.Entrega)), Data(d.Garantia),
                       Data(d.Revisao), d.Descricao, d.Modelo, d.Serie, d.Observacao,
                       d.Responsavel});
    relatorio->Dados.Add(cliente);
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(objeto);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("Recibo de entrega de objeto"));
    return relatorio;
}

TfrmPreviaReciboEntregaObjeto::TfrmPreviaReciboEntregaObjeto(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaReciboEntregaObjeto"));
    setWindowTitle(QStringLiteral("Recibo de entrega de objeto"));
    FConsulta = std::make_shared<TConsultaReciboEntregaObjetoFireDAC>(framework::kDefinicaoConexao);
}

// Returns null when the session user lacks the right kMenuOrdemServicosGeral. The callback
// captures both numbers by value, so it does not depend on this call's parameters.
TfrmPreviaReciboEntregaObjeto* TfrmPreviaReciboEntregaObjeto::Exibir(int OrdemServico, int Objeto) {
    QWidget* principal = QApplication::activeWindow();
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaReciboEntregaObjeto>(
        principal, framework::UsuarioSessao(), kMenuOrdemServicosGeral,
        [OrdemServico, Objeto](TfrmPreviaReciboEntregaObjeto& aba) {
            aba.Configurar({OrdemServico, Objeto});
        });
}

// Replaces the query set by the constructor, which uses the default connection. The pointer must
// not be null, since CriarRelatorio dereferences it without a check.
void TfrmPreviaReciboEntregaObjeto::DefinirConsulta(
    std::shared_ptr<IConsultaReciboEntregaObjeto> Consulta) {
    FConsulta = std::move(Consulta);
}

// A missing selection, an unknown object or one not yet delivered makes ExecutarConsulta throw, so
// Carregar is not reached and the tab shows the message as a warning.
framework::TRelatorioPtr TfrmPreviaReciboEntregaObjeto::CriarRelatorio() {
    TDadosReciboEntregaObjeto dados;
    ExecutarConsulta(*FConsulta, FSelecao, dados);
    return FRelatorio.Carregar(dados);
}

}  // namespace serviceorders
