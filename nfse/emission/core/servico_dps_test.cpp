// The service group and the federal taxes of a DPS on the document model: the edge cases and
// each refusal of the steps in order, the event's city and place, the federal group; then the
// national writer over a model filled for a DPS of version 1.01 (signed, against the shipped
// schema) and the groups of technical note 009 v1.02 against golden files.

#include "nfse/emission/core/servico_dps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "bo_caminhos.h"
#include "nfse/emission/core/testing/partes_emissao_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"
#include "nfse/rps/core/condominio_nfse.h"
#include "nfse/rps/core/evento_nfse.h"
#include "nfse/rps/core/testing/operacao_imobiliaria_teste.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"

namespace nfse {
namespace {

namespace lib = library;
using teste::M;

// Runs PreencherServicoDPS and PreencherTributacaoFederal over small records built in memory and
// compares the document they fill, or the text of what they raise. Servico builds a valid record,
// Locacao and Condominio start from it, and Com changes a few fields, so an edit to Servico
// reaches the tests built on those three. Falha turns an exception into a prefixed string and
// success into an empty one, which lets one comparison cover both outcomes. The table cases, the
// event tests and the federal tests read the model directly, while the DPSServicoEscrito tests
// send the filled model through the writer and look at the XML.
TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(ano, mes, dia));
}

// "<kind>: <message>" of what the call raised; empty when nothing.
QString FalhaQ(const std::function<void()>& f) {
    using namespace platform::base;
    // The prefix belongs to the compared text, so a rule that keeps its message but changes its
    // exception type still fails the test. Keep the broad std::exception entry last, with the more
    // specific types ahead of it.
    return teste::FalhaPorTipo(f, teste::TipoFalha<ERecusa>{"recusa: %1"},
                               teste::TipoFalha<EArgumentNilException>{"nil: %1"},
                               teste::TipoFalha<EArgumentException>{"argument: %1"},
                               teste::TipoFalha<EErro>{"other: %1"},
                               teste::TipoFalha<std::exception>{"std: %1"});
}

// Converts to std::string because the comparisons below are written against std::string and
// literals. An empty result means the call returned normally, which is why success is expected as
// std::string() or "".
std::string Falha(const std::function<void()>& f) {
    return FalhaQ(f).toStdString();
}

std::string S(const QString& s) {
    return s.toStdString();
}

// A taxable software service of 1 000.00 in São Paulo at 5%, one line.
TDadosServicoDPSNFSe Servico() {
    TDadosServicoDPSNFSe d;
    // The blanks around this code, the two codes after it, the item description and the extra
    // information are deliberate: a_taxable_service expects them trimmed, for example " 010101 "
    // stored as "010101".
    d.ItemListaServico = QStringLiteral(" 010101 ");
    d.CodigoNBS = QStringLiteral(" 115011000 ");
    d.CodigoTributacaoMunicipio = QStringLiteral(" 001 ");
    d.CodigoPais = 1058;
    d.CodigoMunicipio = QStringLiteral("3550308");
    d.MunicipioIncidencia = 3550308;
    d.MunicipioPrestacao = QStringLiteral("3550308");
    // The figures agree with each other: 5% of the 1000 base is the 50 of ISS, and the single line
    // below is also 1000. Locacao and Condominio clear the rate and the ISS value and set their
    // own codes, but keep the rest of the record unless they overwrite it.
    d.AliquotaISS = M("5");
    d.ValorISS = M("50");
    d.BaseCalculo = M("1000");
    d.ValorLiquido = M("1000");
    d.InformacoesComplementares = QStringLiteral("  Pedido 77  ");
    // The last pair of braces is an empty BemLocado. With it the line brings no leased movable
    // goods, and a_taxable_service expects bensMoveis to stay empty.
    d.Itens = {{QStringLiteral("7"), QStringLiteral(" Desenvolvimento "), M("1000"), {}}};
    return d;
}

// Builds a document that passes its own check with codes such as 101 and 102, so a case can break
// one thing at a time. Code 99 also needs, in the case that uses it, a description of the
// adjustment.
TDocumentoAjusteNFSe Documento(const char* codigo = "101") {
    TDocumentoAjusteNFSe doc;
    doc.CodigoAjuste = QString::fromLatin1(codigo);
    doc.ValorDocumento = M("100");
    doc.ValorAplicado = M("50");
    doc.Emissao = Dia(2026, 10, 1);
    doc.Competencia = Dia(2026, 10, 1);
    // The national origin is the one that carries an access key, given here as a type and 44
    // digits. Cases that move the document to another origin clear the key and supply a number and
    // a description instead.
    doc.Origem = TOrigemDocumentoAjusteNFSe::odaDFeNacional;
    doc.TipoChaveDFe = QStringLiteral("2");
    doc.ChaveDFe = QString(44, QLatin1Char('3'));
    return doc;
}

// A lease of half of a property of 200 000.00 (unconditional discount 10 000.00) with one unit.
TOperacaoImobiliariaNFSe Operacao() {
    TUnidadeImobiliariaNFSe u;
    u.CEP = QStringLiteral("01310100");
    u.Logradouro = QStringLiteral(" AVENIDA PAULISTA ");
    u.Numero = QStringLiteral("1000");
    // The blanks around the adjustment type are there to be trimmed: the lease case reads it back
    // through tpAjusteBCLocImoveisToStr as "01", with the 3000 unchanged. The middle value is an
    // empty description.
    u.Ajustes = {{QStringLiteral(" 01 "), QString(), M("3000")}};
    TOperacaoImobiliariaNFSe o = teste::OperacaoMeioImovel(u);
    o.Vencimento = Dia(2026, 11, 10);
    return o;
}

// A valid lease record whose service values are the owner's share and whose OperacaoImobiliaria
// holds the whole operation. The cases that use it alter one side and expect the comparison
// between the two to fail.
TDadosServicoDPSNFSe Locacao() {
    TDadosServicoDPSNFSe d = Servico();
    d.UsarAjusteBaseISSQN = true;
    d.ItemListaServico = QStringLiteral("990301");
    d.CodigoNBS = QStringLiteral("110021000");
    // A lease is refused when it carries ISSQN, as real_estate_with_issqn shows with a rate of 2,
    // so the rate and the value inherited from Servico have to be cleared.
    d.AliquotaISS = {};
    d.ValorISS = {};
    // Half of the 10000 total discount, just as the 100000 line below is half of the 200000
    // operation. Changing a total in Operacao without changing its half here makes the record fail
    // the proportional check.
    d.DescontoIncondicionado = M("5000");
    d.Itens = {{QStringLiteral("1"), QStringLiteral("Aluguel"), M("100000"), {}}};
    d.OperacaoImobiliaria = Operacao();
    return d;
}

// The value comes before the description in the parameters, so that the description can be left
// out, while the aggregate returned takes type, description, value. Mind the swap when adding a
// parameter.
TParcelaCondominialDPS P(const char* tipo, const char* valor, const char* descricao = "") {
    return {QString::fromLatin1(tipo), QString::fromLatin1(descricao), M(valor)};
}

// A building of one unit, charges of 600.00 (two details) and 400.00, two discounts.
TDadosServicoDPSNFSe Condominio() {
    TDadosServicoDPSNFSe d = Servico();
    d.UsarAjusteBaseISSQN = true;
    d.ItemListaServico = QStringLiteral("990501");
    d.AliquotaISS = {};
    d.ValorISS = {};
    // These two amounts are repeated in Condominio.Descontos below, 50 in the first entry and 20
    // in the second. Keep both places equal when changing one of them.
    d.DescontoIncondicionado = M("50");
    d.DescontoCondicionado = M("20");
    d.Condominio.MunicipioImovel = 3550308;
    TUnidadeImobiliariaNFSe u;
    u.CIB = QStringLiteral("AB12CD34");
    d.Condominio.Unidades = {u};
    d.Condominio.Vencimento = Dia(2027, 2, 10);
    // The sums have to close at both levels: the details 200 + 400 make the first charge of 600,
    // and 600 + 400 make the 1000 of the service line inherited from Servico. Setting that line to
    // 999 is enough for a refusal.
    d.Condominio.Cobrancas = {{P("01", "600"), {P("001", "200"), P("018", "400")}},
                              {P("02", "400"), {}}};
    d.Condominio.Descontos = {P("1", "50", "PONTUALIDADE"), P("2", "20", "ACORDO")};
    return d;
}

// A three-day event held and provided in the same city, which is also the place in Servico. Tests
// that need an event city in the document must change Municipio, because a city equal to the place
// of service is left out.
TDadosEventoNFSe Evento() {
    TDadosEventoNFSe e;
    e.Nome = QStringLiteral(" FEIRA DO LIVRO ");
    e.Inicio = platform::base::DateTimeToTDateTime(QDate(2027, 3, 10), QTime(9, 0));
    e.Fim = platform::base::DateTimeToTDateTime(QDate(2027, 3, 12), QTime(18, 0));
    e.Municipio = 3550308;
    e.MunicipioPrestacao = 3550308;
    e.CEP = QStringLiteral("01310100");
    e.Logradouro = QStringLiteral("AVENIDA PAULISTA");
    e.Numero = QStringLiteral("1000");
    e.Bairro = QStringLiteral("BELA VISTA");
    return e;
}

// One row of the table below. An empty erro means the fill must succeed. The check in conferir is
// optional and also runs after an expected refusal, which lets a row look at the half-filled
// document.
struct Caso {
    const char* nome;
    // A function rather than a ready record, so the data are built when the test runs and each row
    // gets its own copy to change.
    std::function<TDadosServicoDPSNFSe()> dados;
    QString erro;
    std::function<void(const lib::TNFSe&)> conferir;
};

// GoogleTest finds this by argument lookup when it reports a parameter. Without it the report
// would show the raw bytes of the struct instead of the row's name.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class ServicoDPS : public ::testing::TestWithParam<Caso> {};

TEST_P(ServicoDPS, FillsTheModelOrRefusesWithTheStepsMessage) {
    const Caso& c = GetParam();
    lib::TNFSe n;
    // The record is built inside the guarded call, so an exception from the row's own data
    // function would also show up here as an unexpected message.
    EXPECT_EQ(Falha([&] { PreencherServicoDPS(c.dados(), &n); }), S(c.erro));
    if (c.conferir)
        c.conferir(n);
}

// Applies a change to a record and returns the result. The default argument is evaluated on each
// call, so a row that changes Servico() does not affect the next one; rows on leases and
// condominiums pass their own base.
TDadosServicoDPSNFSe Com(std::function<void(TDadosServicoDPSNFSe&)> f,
                         TDadosServicoDPSNFSe d = Servico()) {
    return teste::Com(d, f);
}

// Defined apart from the table because of its length; the prefix is the one FalhaQ gives to
// ERecusa.
const QString kImobiliarioV102 =
    QStringLiteral("recusa: A operacao imobiliaria exige DPS nacional v1.02 em homologacao.");

// The name generator at the end uses nome as the test name, so each nome must be unique and made
// of letters, digits and underscores, as GoogleTest requires of parameterized names.
INSTANTIATE_TEST_SUITE_P(
    Casos, ServicoDPS,
    ::testing::Values(
        Caso{"a_taxable_service",
             [] { return Servico(); },
             {},
             [](const lib::TNFSe& n) {
                 const auto& s = n.Servico;
                 const auto& v = s.Valores;
                 EXPECT_EQ(s.ResponsavelRetencao, lib::TnfseResponsavelRetencao::rtPrestador);
                 EXPECT_EQ(s.ItemListaServico, "010101");
                 EXPECT_EQ(s.CodigoNBS, "115011000");
                 EXPECT_EQ(s.CodigoTributacaoMunicipio, "001");
                 // ISSRetido is false in Servico, and the three fields that speak of withholding
                 // have to agree: the situation is stNormal, the national type is trNaoRetido and
                 // the party responsible is the provider.
                 EXPECT_EQ(v.IssRetido, lib::TnfseSituacaoTributaria::stNormal);
                 EXPECT_EQ(v.tribMun.tpImunidade, lib::TtpImunidade::timNenhum);
                 EXPECT_EQ(v.tribMun.tribISSQN, lib::TtribISSQN::tiOperacaoTributavel);
                 EXPECT_EQ(v.tribMun.tpRetISSQN, lib::TtpRetISSQN::trNaoRetido);
                 EXPECT_EQ(v.Aliquota, M("5"));
                 EXPECT_EQ(v.ValorIss, M("50"));
                 EXPECT_EQ(v.BaseCalculo, M("1000"));
                 EXPECT_EQ(v.ValorLiquidoNfse, M("1000"));
                 EXPECT_EQ(v.ValorServicos, M("1000"));
                 EXPECT_EQ(s.CodigoPais, 1058);
                 EXPECT_EQ(s.CodigoMunicipio, "3550308");
                 EXPECT_EQ(s.MunicipioIncidencia, 3550308);
                 EXPECT_EQ(s.MunicipioPrestacaoServico, "3550308");
                 EXPECT_EQ(s.infoCompl.xInfComp, "Pedido 77");
                 ASSERT_EQ(s.ItemServico.Count(), 1);
                 EXPECT_EQ(s.ItemServico[0].CodServ, "7");
                 EXPECT_EQ(s.ItemServico[0].Descricao, "Desenvolvimento");
                 // The record has no quantity for a service line, so the line is written as one
                 // unit whose unit price is the full value of the line.
                 EXPECT_EQ(s.ItemServico[0].Quantidade, M("1"));
                 EXPECT_EQ(s.ItemServico[0].ValorUnitario, M("1000"));
                 // The amount is right-aligned in eleven characters after the colon: "1000,00" has
                 // seven, so four blanks come before it. It uses a decimal comma and no thousands
                 // separator.
                 EXPECT_EQ(s.Discriminacao, "Desenvolvimento:    1000,00");
                 EXPECT_TRUE(n.IBSCBS.bensMoveis.IsEmpty());
                 EXPECT_TRUE(n.IBSCBS.condominios.gCobranca.IsEmpty());
                 EXPECT_EQ(n.IBSCBS.imovel.cMun, 0);
             }},
        Caso{"two_lines_give_their_total_and_two_description_lines",
             [] {
                 return Com([](auto& d) {
                     d.Itens = {{"1", "Consultoria", M("100"), {}},
                                {"2", " Treinamento ", M("50"), {}}};
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 // The total is the sum of the lines, 100 + 50, and not the BaseCalculo of 1000
                 // that the record still holds. The description lines are joined by a carriage
                 // return and line feed with none after the last, and their amounts stay aligned
                 // at the same width.
                 EXPECT_EQ(n.Servico.Valores.ValorServicos, M("150"));
                 EXPECT_EQ(n.Servico.Discriminacao,
                           "Consultoria:     100,00\r\nTreinamento:      50,00");
                 EXPECT_EQ(n.Servico.ItemServico.Count(), 2);
             }},
        Caso{"no_lines_leave_the_total_and_the_description",
             [] { return Com([](auto& d) { d.Itens.clear(); }); },
             {},
             [](const lib::TNFSe& n) {
                 // An empty list of lines is not refused. The total stays at zero even though the
                 // record's own base and net value are 1000.
                 EXPECT_EQ(n.Servico.Valores.ValorServicos, Currency());
                 EXPECT_EQ(n.Servico.Discriminacao, QString());
             }},
        Caso{"an_export_of_990201",
             [] {
                 return Com([](auto& d) {
                     // The same code 990201 gives two results: with ExportacaoServicos set the
                     // operation is an export, and without it, in the next case, it is one without
                     // incidence. The export flag therefore has to be looked at before the code.
                     d.ItemListaServico = "990201";
                     d.ExportacaoServicos = true;
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 EXPECT_EQ(n.Servico.Valores.tribMun.tribISSQN, lib::TtribISSQN::tiExportacao);
             }},
        Caso{"a_code_without_incidence",
             [] { return Com([](auto& d) { d.ItemListaServico = "990201"; }); },
             {},
             [](const lib::TNFSe& n) {
                 EXPECT_EQ(n.Servico.Valores.tribMun.tribISSQN, lib::TtribISSQN::tiNaoIncidencia);
             }},
        Caso{"an_mei_with_iss_withheld",
             [] {
                 return Com([](auto& d) {
                     // MEI wins over both the ordinary and the withheld ISS. The record still
                     // brings the 5% rate, the ISS of 50 and a withheld rate of 2, yet the rates
                     // and the ISS value must end at zero and the type at trNaoRetido.
                     d.MEI = true;
                     d.ISSRetido = true;
                     d.AliquotaISSRetido = M("2");
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 const auto& v = n.Servico.Valores;
                 EXPECT_EQ(v.tribMun.tpRetISSQN, lib::TtpRetISSQN::trNaoRetido);
                 EXPECT_EQ(v.tribMun.pAliq, Currency());
                 EXPECT_EQ(v.Aliquota, Currency());
                 EXPECT_EQ(v.ValorIss, Currency());
             }},
        Caso{"iss_withheld_by_the_taker",
             [] {
                 return Com([](auto& d) {
                     d.ISSRetido = true;
                     // The withheld rate is given, but pAliq stays at zero for this provider; the
                     // withheld amount of 50 is what reaches the model.
                     d.AliquotaISSRetido = M("2");
                     d.ValorISSRetido = M("50");
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 const auto& v = n.Servico.Valores;
                 EXPECT_EQ(v.tribMun.tpRetISSQN, lib::TtpRetISSQN::trRetidoPeloTomador);
                 EXPECT_EQ(v.tribMun.pAliq, Currency());  // not a Simples ME/EPP
                 EXPECT_EQ(v.ValorIssRetido, M("50"));
             }},
        Caso{"deductions_without_the_note",
             [] { return Com([](auto& d) { d.Deducoes = M("100"); }); },
             {},
             [](const lib::TNFSe& n) {
                 // Without the note the deduction goes to two places, the service values and the
                 // calculated deduction of infNFSe, and the base adjustment stays at zero. The
                 // next case expects the exact reverse from the same amount, so one deduction is
                 // not written in both forms.
                 EXPECT_EQ(n.Servico.Valores.ValorDeducoes, M("100"));
                 EXPECT_EQ(n.infNFSe.valores.vCalcDR, M("100"));
                 EXPECT_EQ(n.Servico.Valores.vAjusteBCISSQN, Currency());
             }},
        Caso{"deductions_under_the_note_are_the_base_adjustment",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     d.Deducoes = M("100");
                     d.PercentualAjusteBaseISSQN = M("0");
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 EXPECT_EQ(n.Servico.Valores.ValorDeducoes, Currency());
                 EXPECT_EQ(n.infNFSe.valores.vCalcDR, Currency());
                 EXPECT_EQ(n.Servico.Valores.vAjusteBCISSQN, M("100"));
             }},
        Caso{"currency_zero_without_the_note",
             [] { return Com([](auto& d) { d.ComercioExterior.Moeda = 0; }); },
             {},
             [](const lib::TNFSe& n) { EXPECT_EQ(n.Servico.comExt.tpMoeda, 0); }},
        Caso{"currency_220_without_the_note",
             [] { return Com([](auto& d) { d.ComercioExterior.Moeda = 220; }); },
             QStringLiteral("recusa: Os dados de comercio exterior da NT 009 exigem emissao em "
                            "homologacao."),
             {}},
        Caso{"a_foreign_trade_adjustment_without_the_note",
             [] { return Com([](auto& d) { d.ComercioExterior.AjusteBaseIBSCBS = M("1"); }); },
             QStringLiteral("recusa: Os dados de comercio exterior da NT 009 exigem emissao em "
                            "homologacao."),
             {}},
        Caso{"a_foreign_trade_adjustment_without_currency",
             [] {
                 return Com([](auto& d) {
                     // With the note allowed, the adjustment passes the check that stops the
                     // previous case, and the missing currency is what gets refused. A currency of
                     // zero stands for no foreign trade, so an adjustment has no group to belong
                     // to.
                     d.UsarAjusteBaseISSQN = true;
                     d.ComercioExterior.AjusteBaseIBSCBS = M("1");
                 });
             },
             QStringLiteral("recusa: Informe os dados de comercio exterior para o ajuste de "
                            "base do IBS e da CBS."),
             {}},
        Caso{"an_unknown_mode_of_provision",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     d.ComercioExterior.Moeda = 220;
                     // The other foreign-trade fields are still blank here, and the expected
                     // refusal is about the mode. Moving the checks around may change which
                     // message comes out.
                     d.ComercioExterior.ModoPrestacao = "7";
                 });
             },
             QStringLiteral("recusa: Modo de prestacao de comercio exterior invalido."),
             {}},
        Caso{"an_unknown_temporary_movement",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     // Filled by position, in the field order of TDadosComercioExteriorDPS: the
                     // eighth value, "9", is the MovimentoTemporario under test, and the values
                     // before it are meant to pass. A field added in the middle of the struct
                     // would shift them.
                     d.ComercioExterior = {"1", "0", 220, "", {}, "01", "01",
                                           "9", "",  "",  0,  "", {}};
                 });
             },
             QStringLiteral("recusa: Movimentacao temporaria de bens invalida."),
             {}},
        Caso{"documents_without_the_note",
             [] { return Com([](auto& d) { d.DocumentosAjuste = {Documento()}; }); },
             QStringLiteral("recusa: Os documentos de ajuste de base exigem DPS nacional v1.02 "
                            "em homologacao."),
             {}},
        Caso{"a_thousand_documents",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     // The limit is inclusive: 1000 documents are written and 1001 are refused. In
                     // the refused case the list must still be empty, so the count is checked
                     // before the first document is added, not while adding.
                     d.DocumentosAjuste.assign(1000, Documento());
                 });
             },
             {},
             [](const lib::TNFSe& n) { EXPECT_EQ(n.Servico.Valores.docAjusteBC.Count(), 1000); }},
        Caso{"a_thousand_and_one_documents",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     d.DocumentosAjuste.assign(1001, Documento());
                 });
             },
             QStringLiteral("recusa: A DPS admite ate 1000 documentos de ajuste de base."),
             [](const lib::TNFSe& n) { EXPECT_TRUE(n.Servico.Valores.docAjusteBC.IsEmpty()); }},
        Caso{"a_document_that_fails_its_own_check",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     // Differs from a valid document just by its code. The text expected comes
                     // from the document's own check, which shows that the fill runs it and raises
                     // its message as a refusal.
                     d.DocumentosAjuste = {Documento("106")};
                 });
             },
             QStringLiteral("recusa: Selecione um tipo de ajuste por documento da NFS-e."),
             {}},
        Caso{"an_issqn_only_document_with_a_standard_adjustment",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     // Deducoes is the standard adjustment by value, and document code "2" is the
                     // ISSQN-only one; together they are refused. Codes 101 and 102 may go with a
                     // value, as the golden test below does with 30.
                     d.Deducoes = M("10");
                     d.DocumentosAjuste = {Documento("2")};
                 });
             },
             QStringLiteral("recusa: O ajuste exclusivo de ISSQN por documento nao pode ser "
                            "combinado com ajuste padrao por valor ou percentual."),
             {}},
        Caso{"an_invalid_supplier_document",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     TDocumentoAjusteNFSe doc = Documento();
                     // The last digit is wrong. The weighted sum for the first check digit is 102,
                     // remainder 3 by 11, which gives 8; for the second it is 120, remainder 10,
                     // which gives 1. The valid ending is therefore 81, the one used in the
                     // accepted documents.
                     doc.DocumentoFornecedor = "11.222.333/0001-82";
                     d.DocumentosAjuste = {doc};
                 });
             },
             QStringLiteral("recusa: O CPF/CNPJ do fornecedor do documento de ajuste e invalido."),
             {}},
        Caso{"documents_of_each_origin",
             [] {
                 return Com([](auto& d) {
                     d.UsarAjusteBaseISSQN = true;
                     TDocumentoAjusteNFSe nacional = Documento();
                     // The document number is stored without its punctuation and blanks, as
                     // 11222333000181, and the name is trimmed.
                     nacional.DocumentoFornecedor = " 11.222.333/0001-81 ";
                     nacional.NomeFornecedor = " FORNECEDOR LTDA ";
                     TDocumentoAjusteNFSe fiscal = Documento("102");
                     fiscal.Origem = TOrigemDocumentoAjusteNFSe::odaFiscalForaRepositorio;
                     // A document outside the national repository has no access key: it is
                     // identified by city, number and description, and the model is expected to
                     // show an empty key for it.
                     fiscal.ChaveDFe.clear();
                     fiscal.TipoChaveDFe.clear();
                     fiscal.MunicipioDocumento = 4106902;
                     fiscal.NumeroDocumento = " 123 ";
                     fiscal.DescricaoDocumento = " NOTA DE SERVICO ";
                     TDocumentoAjusteNFSe outro = Documento("99");
                     // This free description belongs to code 99 and ends in xTpAjusteBC, separate
                     // from the description of the document itself.
                     outro.DescricaoAjuste = " FRETE ";
                     outro.Origem = TOrigemDocumentoAjusteNFSe::odaNaoFiscal;
                     outro.ChaveDFe.clear();
                     outro.TipoChaveDFe.clear();
                     outro.NumeroDocumento = "R-9";
                     outro.DescricaoDocumento = "RECIBO";
                     d.DocumentosAjuste = {nacional, fiscal, outro};
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 const auto& docs = n.Servico.Valores.docAjusteBC;
                 ASSERT_EQ(docs.Count(), 3);
                 // The documents keep the order of the record, and the origin of each one decides
                 // which group receives its data: dFeNacional, docFiscalOutro or docOutro.
                 EXPECT_EQ(lib::tpAjusteBCToStr(docs[0].tpAjusteBC), "101");
                 EXPECT_EQ(docs[0].vTotDoc, M("100"));
                 EXPECT_EQ(docs[0].vAjusteAplic, M("50"));
                 EXPECT_EQ(docs[0].dtEmiDoc, Dia(2026, 10, 1));
                 EXPECT_EQ(lib::tipoChaveDFeToStr(docs[0].dFeNacional.tipoChaveDFe), "2");
                 EXPECT_EQ(docs[0].dFeNacional.ChaveDFe, QString(44, QLatin1Char('3')));
                 EXPECT_EQ(docs[0].fornec.Identificacao.CpfCnpj, "11222333000181");
                 EXPECT_EQ(docs[0].fornec.RazaoSocial, "FORNECEDOR LTDA");
                 EXPECT_EQ(docs[1].docFiscalOutro.cMunDocFiscal, 4106902);
                 EXPECT_EQ(docs[1].docFiscalOutro.nDocFiscal, "123");
                 EXPECT_EQ(docs[1].docFiscalOutro.xDocFiscal, "NOTA DE SERVICO");
                 EXPECT_EQ(docs[1].dFeNacional.ChaveDFe, QString());
                 EXPECT_EQ(docs[2].xTpAjusteBC, "FRETE");
                 EXPECT_EQ(docs[2].docOutro.nDoc, "R-9");
                 EXPECT_EQ(docs[2].docOutro.xDoc, "RECIBO");
             }},
        Caso{"real_estate_without_the_note",
             [] { return Com([](auto& d) { d.UsarAjusteBaseISSQN = false; }, Locacao()); },
             kImobiliarioV102,
             {}},
        Caso{"real_estate_with_issqn",
             [] { return Com([](auto& d) { d.AliquotaISS = M("2"); }, Locacao()); },
             QStringLiteral("recusa: A operacao imobiliaria nao admite ISSQN nem ajustes fora "
                            "do grupo de imoveis."),
             {}},
        Caso{"real_estate_lines_one_cent_short",
             [] { return Com([](auto& d) { d.Itens[0].Valor = M("99999.99"); }, Locacao()); },
             QStringLiteral("recusa: Confira os valores proporcionais da operacao imobiliaria. "
                            "Servicos: 99999,99 de 100000,00. Desconto incondicionado: 5000,00 "
                            "de 5000,00. Desconto condicionado: 0,00 de 0,00."),
             {}},
        Caso{"real_estate_lines_of_999_99_against_1000_00",
             [] {
                 return Com(
                     [](auto& d) {
                         // Half of 2000 is 1000, and the line of 999.99 is one cent away, so the
                         // check has no tolerance even for small amounts. Both discounts are
                         // cleared to keep that comparison at 0,00 of 0,00, and the unit's
                         // adjustment is lowered because 3000 would exceed the whole operation.
                         d.OperacaoImobiliaria.ValorTotal = M("2000");
                         d.OperacaoImobiliaria.DescontoIncondicionadoTotal = {};
                         d.OperacaoImobiliaria.Unidades[0].Ajustes[0].Valor = M("100");
                         d.DescontoIncondicionado = {};
                         d.Itens[0].Valor = M("999.99");
                     },
                     Locacao());
             },
             QStringLiteral("recusa: Confira os valores proporcionais da operacao imobiliaria. "
                            "Servicos: 999,99 de 1000,00. Desconto incondicionado: 0,00 de "
                            "0,00. Desconto condicionado: 0,00 de 0,00."),
             {}},
        Caso{"a_real_estate_lease",
             [] { return Locacao(); },
             {},
             [](const lib::TNFSe& n) {
                 const auto& i = n.IBSCBS.imovel;
                 EXPECT_EQ(n.Servico.Valores.tribMun.tribISSQN, lib::TtribISSQN::tiNaoIncidencia);
                 EXPECT_EQ(i.cMun, 3550308);
                 EXPECT_EQ(i.gLocacao.pCopropriedade, M("50"));
                 // The property group receives the totals of the whole operation along with the
                 // 50% share; the provider's halves, 100000 and 5000, stay in the service values.
                 // Writing the halves here would apply the share twice.
                 EXPECT_EQ(i.gLocacao.vTotOper, M("200000"));
                 EXPECT_EQ(i.gLocacao.vDescIncondTot, M("10000"));
                 EXPECT_EQ(i.gLocacao.dVencOrig, Dia(2026, 11, 10));
                 ASSERT_EQ(i.gUnidImob.Count(), 1);
                 EXPECT_EQ(i.gUnidImob[0].ender.CEP, "01310100");
                 EXPECT_EQ(i.gUnidImob[0].ender.xLgr, "AVENIDA PAULISTA");
                 ASSERT_EQ(i.gUnidImob[0].gAjusteBCLocImoveis.Count(), 1);
                 EXPECT_EQ(lib::tpAjusteBCLocImoveisToStr(
                               i.gUnidImob[0].gAjusteBCLocImoveis[0].tpAjusteBCLocImoveis),
                           "01");
                 EXPECT_EQ(i.gUnidImob[0].gAjusteBCLocImoveis[0].vAjusteBCLocImoveis, M("3000"));
             }},
        Caso{"a_condominium",
             [] { return Condominio(); },
             {},
             [](const lib::TNFSe& n) {
                 const auto& c = n.IBSCBS.condominios;
                 // A condominium fills two groups: its city and units go to the property group
                 // shared with leases, while the due date, charges and discounts go to
                 // condominios.
                 EXPECT_EQ(n.IBSCBS.imovel.cMun, 3550308);
                 ASSERT_EQ(n.IBSCBS.imovel.gUnidImob.Count(), 1);
                 EXPECT_EQ(n.IBSCBS.imovel.gUnidImob[0].cCIB, "AB12CD34");
                 EXPECT_EQ(c.dVencOrig, Dia(2027, 2, 10));
                 ASSERT_EQ(c.gCobranca.Count(), 2);
                 EXPECT_EQ(c.gCobranca[0].tpCobranca, "01");
                 EXPECT_EQ(c.gCobranca[0].vCobranca, M("600"));
                 ASSERT_EQ(c.gCobranca[0].gDetCobranca.Count(), 2);
                 EXPECT_EQ(c.gCobranca[0].gDetCobranca[1].tpDetCobranca, "018");
                 EXPECT_EQ(c.gCobranca[0].gDetCobranca[1].vDetCobranca, M("400"));
                 ASSERT_EQ(c.gDesconto.Count(), 2);
                 EXPECT_EQ(c.gDesconto[0].xTpDesconto, "PONTUALIDADE");
                 EXPECT_EQ(c.gDesconto[1].vDesconto, M("20"));
             }},
        Caso{"a_condominium_whose_charges_miss_the_services",
             [] { return Com([](auto& d) { d.Itens[0].Valor = M("999"); }, Condominio()); },
             QStringLiteral("recusa: A soma das cobrancas condominiais deve corresponder ao "
                            "valor da operacao."),
             {}},
        Caso{"leased_movable_goods",
             [] {
                 return Com([](auto& d) {
                     // UsarAjusteBaseISSQN stays false here and the goods are still filled, unlike
                     // the documents, leases and foreign trade, which are refused without it. Each
                     // line gives one entry, in order, with its own quantity.
                     d.ItemListaServico = "990401";
                     d.Itens = {{"1", "Betoneira", M("300"), {" 84743100 ", " BETONEIRA ", 2}},
                                {"2", "Andaime", M("200"), {"73084000", "ANDAIME", 10}}};
                 });
             },
             {},
             [](const lib::TNFSe& n) {
                 const auto& b = n.IBSCBS.bensMoveis;
                 ASSERT_EQ(b.Count(), 2);
                 EXPECT_EQ(b[0].cNCMBemMovel, "84743100");
                 EXPECT_EQ(b[0].xNCMBemMovel, "BETONEIRA");
                 EXPECT_EQ(b[0].qtdNCMBemMovel, 2);
                 EXPECT_EQ(b[1].qtdNCMBemMovel, 10);
             }}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A condominium the rule refuses: its own text, raised as a refusal.
TEST(ServicoDPSCondominio, TheRulesMessageIsRaisedAsAnInvalidArgument) {
    TDadosServicoDPSNFSe d = Condominio();
    d.Itens[0].Valor = M("999");
    // The expected text comes from the rule itself, so rewording the rule does not break this
    // test. The last argument must match the changed line, because it is the total the charges are
    // compared with.
    const QString esperado = ValidarCondominioDPS(d.Condominio, d.DescontoCondicionado,
                                                  d.DescontoIncondicionado, M("999"));
    // Makes sure the rule really refuses this record; otherwise the comparison below would expect
    // a bare prefix.
    ASSERT_FALSE(esperado.isEmpty());
    lib::TNFSe n;
    EXPECT_EQ(Falha([&] { PreencherServicoDPS(d, &n); }), S(QStringLiteral("recusa: ") + esperado));
}

TEST(ServicoDPSEvento, TheEventsCityAndPlaceByCode) {
    const struct {
        const char* codigo;
        // Becomes UsarAjusteBaseISSQN. When it is false, the event data in the record are ignored
        // without a refusal.
        bool nota;
        int municipio, prestacao;
        // What the document ends with.
        const char* cLocPrestacao;
        int incidencia;
        // Zero when the event's city equals the final place of service. In the fourth row the
        // event gives no place, so 4106902 is compared with the record's 3550308 and is written;
        // in the fifth both are 3550308 and it is not.
        int cMunEvento;
        const char* nome;
    } casos[] = {
        // "1213": the event's place of service becomes the place; the incidence stays.
        {"121301", true, 4106902, 3304557, "3304557", 3550308, 4106902, "FEIRA DO LIVRO"},
        // "1710": the event's city becomes the incidence too.
        {"171001", true, 4106902, 3304557, "3304557", 4106902, 4106902, "FEIRA DO LIVRO"},
        // The same city as the place: no event city.
        {"171001", true, 3304557, 3304557, "3304557", 3304557, 0, "FEIRA DO LIVRO"},
        // No place in the event: the record's place is compared.
        {"171001", true, 4106902, 0, "3550308", 4106902, 4106902, "FEIRA DO LIVRO"},
        {"171001", true, 3550308, 0, "3550308", 3550308, 0, "FEIRA DO LIVRO"},
        // Without the note the event group and its places are left out.
        {"171001", false, 4106902, 3304557, "3550308", 3550308, 0, ""},
        // Not an event code.
        {"010101", true, 4106902, 3304557, "3550308", 3550308, 0, ""},
    };
    for (const auto& c : casos) {
        // Names the row in a failure message, since the rows share the same assertions.
        SCOPED_TRACE(std::string(c.codigo) + (c.nota ? " note" : "") + " " +
                     std::to_string(c.municipio) + "/" + std::to_string(c.prestacao));
        TDadosServicoDPSNFSe d = Servico();
        d.ItemListaServico = QString::fromLatin1(c.codigo);
        d.UsarAjusteBaseISSQN = c.nota;
        d.Evento = Evento();
        d.Evento.Municipio = c.municipio;
        d.Evento.MunicipioPrestacao = c.prestacao;
        // A new document for each row, so a city or event name left by an earlier row cannot hide
        // a missing one.
        lib::TNFSe n;
        ASSERT_EQ(Falha([&] { PreencherServicoDPS(d, &n); }), std::string());
        // The place is held twice in the model, as the service city and as the place of provision,
        // and both must change together when the event brings its own.
        EXPECT_EQ(n.Servico.CodigoMunicipio, QString::fromLatin1(c.cLocPrestacao));
        EXPECT_EQ(n.Servico.MunicipioPrestacaoServico, QString::fromLatin1(c.cLocPrestacao));
        EXPECT_EQ(n.Servico.MunicipioIncidencia, c.incidencia);
        EXPECT_EQ(n.Servico.Evento.cMun, c.cMunEvento);
        EXPECT_EQ(n.Servico.Evento.xNome, QString::fromLatin1(c.nome));
    }
    // An event the rule refuses, and an event abroad with its foreign city and region.
    TDadosServicoDPSNFSe d = Servico();
    d.ItemListaServico = QStringLiteral("171001");
    d.UsarAjusteBaseISSQN = true;
    d.Evento = Evento();
    d.Evento.Nome.clear();
    lib::TNFSe n;
    // The expected text is again taken from the rule, with the name cleared to make it refuse.
    EXPECT_EQ(Falha([&] { PreencherServicoDPS(d, &n); }),
              S(QStringLiteral("recusa: ") + ValidarEventoNFSe(d.ItemListaServico, d.Evento)));
    d.Evento = Evento();
    // An event abroad has no Brazilian city codes: both are zero, and the postal code, city and
    // region are free text that must arrive trimmed. The document is the one left by the refused
    // call above, so a second fill has to work over it.
    d.Evento.Municipio = 0;
    d.Evento.MunicipioPrestacao = 0;
    d.Evento.CEP = QStringLiteral(" 10001 ");
    d.Evento.CidadeExterior = QStringLiteral(" NOVA YORK ");
    d.Evento.RegiaoExterior = QStringLiteral(" NY ");
    // Checks the test data first: if the rule came to refuse this address, the failure would
    // appear here and not as a confusing error from the fill.
    ASSERT_EQ(ValidarEventoNFSe(d.ItemListaServico, d.Evento), QString());
    ASSERT_EQ(Falha([&] { PreencherServicoDPS(d, &n); }), std::string());
    EXPECT_EQ(n.Servico.Evento.Endereco.CEP, "10001");
    EXPECT_EQ(n.Servico.Evento.Endereco.xMunicipio, "NOVA YORK");
    EXPECT_EQ(n.Servico.Evento.Endereco.UF, "NY");
    EXPECT_EQ(n.Servico.Evento.Endereco.Endereco, "AVENIDA PAULISTA");
}

TEST(ServicoDPS, AMissingDocumentIsRefused) {
    // The two functions refuse a null document with different texts but with the same exception
    // type, so the messages are not interchangeable.
    EXPECT_EQ(Falha([] { PreencherServicoDPS(Servico(), nullptr); }),
              "nil: A NFS-e Fx nao foi informada.");
    EXPECT_EQ(Falha([] { PreencherTributacaoFederal(nullptr, {}, {}, {}, {}, {}); }),
              "nil: NFS-e ausente.");
}

TEST(TributacaoFederalDPS, TheOwnDebitsAndTheWithholdingsSummedIntoCsll) {
    lib::TNFSe n;
    // The own values agree with their rates: 0.65% of 1000 is 6.50 and 3% of 1000 is 30. They are
    // independent of the withheld amounts passed as separate arguments below.
    const TDadosFederaisNFSe proprios{
        QStringLiteral(" 01 "), M("1000"), M("0.65"), M("3"), M("6.5"), M("30")};
    ASSERT_EQ(Falha([&] {
                  PreencherTributacaoFederal(&n, proprios, M("10"), M("46"), M("10"), M("15"));
              }),
              "");
    const lib::TtribFed& t = n.Servico.Valores.tribFed;
    // The three withheld contributions are added into this one field: PIS 10 + COFINS 46 + CSLL 10
    // = 66. The income tax of 15 stays in its own field, and the PIS/COFINS withholding type
    // remains trpcNaoRetido.
    EXPECT_EQ(t.vRetCSLL, M("66"));
    EXPECT_EQ(t.vRetIRRF, M("15"));
    EXPECT_EQ(t.tpRetPisCofins, lib::TtpRetPisCofins::trpcNaoRetido);
    EXPECT_EQ(t.CST, lib::TCST::cst01);
    EXPECT_EQ(t.vBCPisCofins, M("1000"));
    EXPECT_EQ(t.pAliqPis, M("0.65"));
    EXPECT_EQ(t.pAliqCofins, M("3"));
    EXPECT_EQ(t.vPis, M("6.5"));
    EXPECT_EQ(t.vCofins, M("30"));
    // The own PIS and COFINS are also copied to the general service values, outside the federal
    // group, so a change to one place must be made in the other.
    EXPECT_EQ(n.Servico.Valores.ValorPis, M("6.5"));
    EXPECT_EQ(n.Servico.Valores.ValorCofins, M("30"));

    // No CST: the group without PIS/COFINS.
    lib::TNFSe vazio;
    // An empty CST is accepted even when income tax is withheld; the CST in the model then stays
    // cstVazio.
    ASSERT_EQ(Falha([&] { PreencherTributacaoFederal(&vazio, {}, {}, {}, {}, M("15")); }), "");
    EXPECT_EQ(vazio.Servico.Valores.tribFed.CST, lib::TCST::cstVazio);
    // The rule's refusal passes as it is.
    EXPECT_EQ(Falha([&] {
                  TDadosFederaisNFSe cst50;
                  cst50.CST = QStringLiteral("50");
                  PreencherTributacaoFederal(&vazio, cst50, {}, {}, {}, {});
              }),
              "recusa: CST de PIS e Cofins nao permitido para NFS-e.");
}

// ---- the national writer over the filled model ----

class DPSServicoEscrito : public lib::teste::EscritorNacional {
protected:
    DPSServicoEscrito() { teste::PreencherTomadorPaulista(nfse.Tomador); }
    // Reads an expected XML fragment as a single line. A file that cannot be opened is reported
    // but does not stop the test; the text is then empty and the comparison fails as well.
    static QString Golden(const char* nome) {
        QFile f(bo_caminhos::NFSE_NACIONAL_TESTDATA() + QStringLiteral("/") + QLatin1String(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        // Written by hand one element a line: the blanks between elements go.
        static const QRegularExpression entre(QStringLiteral(">\\s+<"));
        // Just the blanks between a closing and an opening angle bracket are removed, so blanks
        // inside an element's text still count in the comparison.
        return QString::fromUtf8(f.readAll()).trimmed().replace(entre, QStringLiteral("><"));
    }
    // Cuts from the first opening mark to the first closing mark after it, both included. If
    // either is missing it returns a short text naming the opening mark, which makes the failed
    // comparison readable. It does not suit an element that repeats or contains another of the
    // same name.
    static QString Trecho(const QString& x, const QString& de, const QString& ate) {
        const int i = x.indexOf(de);
        const int f = x.indexOf(ate, i);
        return i < 0 || f < 0 ? QStringLiteral("(sem ") + de + QLatin1Char(')')
                              : x.mid(i, f - i + ate.size());
    }
};

TEST_F(DPSServicoEscrito, AVersion101DpsWithWithholdingsValidatesSigned) {
    const struct {
        const char* nome;
        bool issRetido;
        lib::TOptanteSN optante;
    } casos[] = {
        {"ordinary, ISS not withheld", false, lib::TOptanteSN::osnNaoOptante},
        {"ordinary, ISS withheld", true, lib::TOptanteSN::osnNaoOptante},
        {"Simples, ISS withheld", true, lib::TOptanteSN::osnOptanteMEEPP},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rounds share the fixture's document, so each fill has to replace what the previous
        // one left; the description checked at the end holds just the two lines of the current
        // round.
        nfse.OptanteSN = c.optante;
        nfse.RegimeApuracaoSN = lib::TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
        TDadosServicoDPSNFSe d = Servico();
        d.ISSRetido = c.issRetido;
        d.AliquotaISSRetido = M("2");
        // The withheld amount follows the flag, so the round without withholding does not bring an
        // amount that contradicts it. The rate of 2 is set in all three rounds.
        d.ValorISSRetido = c.issRetido ? M("50") : Currency();
        d.ValorIR = M("15");
        d.ValorCSLL = M("10");
        d.ValorLiquido = M("879");
        d.Itens = {{"1", "Consultoria", M("600"), {}}, {"2", "Treinamento", M("400"), {}}};
        ASSERT_EQ(Falha([&] { PreencherServicoDPS(d, &nfse); }), std::string());
        ASSERT_EQ(Falha([&] {
                      PreencherTributacaoFederal(
                          &nfse,
                          {QStringLiteral("01"), M("1000"), M("0.65"), M("3"), M("6.5"), M("30")},
                          M("10"), M("46"), M("10"), M("15"));
                  }),
                  "");
        const QString x = Gerar();
        // An empty result means that the signed XML passed the schema; otherwise the text returned
        // appears in the failure.
        EXPECT_EQ(S(lib::teste::AssinarEValidar(x)), "");
        // Here 2 is withheld by the taker and 1 not withheld. The expected number depends on the
        // flag alone, so the Simples provider gets the same type as the ordinary one.
        EXPECT_TRUE(
            x.contains(QStringLiteral("<tpRetISSQN>%1</tpRetISSQN>").arg(c.issRetido ? 2 : 1)))
            << x.toStdString();
        EXPECT_TRUE(x.contains(QStringLiteral("<vRetIRRF>15.00</vRetIRRF>"))) << x.toStdString();
        EXPECT_TRUE(x.contains(QStringLiteral("<vRetCSLL>66.00</vRetCSLL>"))) << x.toStdString();
        EXPECT_TRUE(x.contains(QStringLiteral("<tpRetPisCofins>2</tpRetPisCofins>")))
            << x.toStdString();
        // The writer changes the model's description: the line break becomes a semicolon and the
        // padding before each amount shrinks to one blank.
        EXPECT_TRUE(x.contains(
            QStringLiteral("<xDescServ>Consultoria: 600,00;Treinamento: 400,00</xDescServ>")))
            << x.toStdString();
    }
}

// The groups of technical note 009 v1.02, written by the writer from the filled model, against
// the golden files.
TEST_F(DPSServicoEscrito, TheVersion102GroupsMatchTheirGoldenFiles) {
    // Sets the version of the technical note in the test environment's settings, which the writer
    // reads. UsarAjusteBaseISSQN in the records governs the fill and does not replace this
    // setting.
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.02");
    nfse.IBSCBS.cIndOp = QStringLiteral("100301");
    nfse.IBSCBS.valores.trib.gIBSCBS.CST = lib::TCSTIBSCBS::cst000;
    nfse.IBSCBS.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    // Fills a new document for each group, so data of one example do not appear in the next. It
    // copies the IBS/CBS operation code and classification, which the service fill is not given.
    const auto escrever = [&](const TDadosServicoDPSNFSe& d) {
        lib::TNFSe n;
        lib::teste::Preencher(n);
        n.IBSCBS.cIndOp = nfse.IBSCBS.cIndOp;
        n.IBSCBS.valores.trib.gIBSCBS.CST = lib::TCSTIBSCBS::cst000;
        n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and this lambda
        // returns the XML.
        EXPECT_EQ(Falha([&] { PreencherServicoDPS(d, &n); }), std::string());
        w.NFSe = &n;
        const QString x = Gerar();
        // The writer holds a plain pointer, and n is destroyed when the lambda ends. It must point
        // to the fixture's document again before that.
        w.NFSe = &nfse;
        return x;
    };

    // Adjustment documents of each origin, with the ISSQN adjustment by value.
    TDadosServicoDPSNFSe docs = Servico();
    docs.UsarAjusteBaseISSQN = true;
    // An adjustment by value together with documents 101 and 102 is accepted; the refusal seen
    // above concerns document code "2".
    docs.Deducoes = M("30");
    TDocumentoAjusteNFSe nacional = Documento();
    nacional.DocumentoFornecedor = QStringLiteral("11.222.333/0001-81");
    nacional.NomeFornecedor = QStringLiteral("FORNECEDOR LTDA");
    TDocumentoAjusteNFSe fiscal = Documento("102");
    fiscal.Origem = TOrigemDocumentoAjusteNFSe::odaFiscalForaRepositorio;
    // Just the key is cleared and its type stays at "2", which the fill accepts for this origin.
    fiscal.ChaveDFe.clear();
    fiscal.MunicipioDocumento = 4106902;
    fiscal.NumeroDocumento = QStringLiteral("123");
    fiscal.DescricaoDocumento = QStringLiteral("NOTA DE SERVICO");
    TDocumentoAjusteNFSe outro = Documento("102");
    outro.Origem = TOrigemDocumentoAjusteNFSe::odaNaoFiscal;
    outro.ChaveDFe.clear();
    outro.NumeroDocumento = QStringLiteral("R-9");
    outro.DescricaoDocumento = QStringLiteral("RECIBO");
    docs.DocumentosAjuste = {nacional, fiscal, outro};
    QString x = escrever(docs);
    EXPECT_EQ(S(Trecho(x, "<vAjusteBC>", "</vAjusteBC>")),
              S(Golden("dps_v102_documentos_ajuste.xml")));

    // Foreign trade of an export with its IBS/CBS base adjustment.
    TDadosServicoDPSNFSe comex = Servico();
    comex.UsarAjusteBaseISSQN = true;
    comex.ItemListaServico = QStringLiteral("010101");
    comex.ExportacaoServicos = true;
    // By position again: the currency 220, an invoice of 200, no import or export declaration, and
    // an adjustment of 12.5 in the last place.
    comex.ComercioExterior = {" 1 ", " 0 ", 220, " FAT-1 ", M("200"),     " 01 ",   " 01 ",
                              " 1 ", "",    "",  0,         " CAMBIO-9 ", M("12.5")};
    x = escrever(comex);
    EXPECT_EQ(S(Trecho(x, "<comExt>", "</comExt>")), S(Golden("dps_v102_comercio_exterior.xml")));
    // Searched for in the whole XML and not in the fragment cut out above. The amount is written
    // with two decimals, so 12.5 becomes 12.50.
    EXPECT_TRUE(x.contains(QStringLiteral("<vAjusteBCIBSCBSComExt>12.50</vAjusteBCIBSCBSComExt>")))
        << x.toStdString();
    // The export flag gives type 3 even for the ordinary code 010101, not just for 990201.
    EXPECT_TRUE(x.contains(QStringLiteral("<tribISSQN>3</tribISSQN>")));

    // Real estate with its unit and adjustment.
    x = escrever(Locacao());
    EXPECT_EQ(S(Trecho(x, "<imovel>", "</imovel>")), S(Golden("dps_v102_imovel.xml")));

    // Condominium with charges, details and discounts.
    x = escrever(Condominio());
    EXPECT_EQ(S(Trecho(x, "<condominios>", "</condominios>")),
              S(Golden("dps_v102_condominio.xml")));

    // An event in São Paulo with the city of Curitiba.
    TDadosServicoDPSNFSe evento = Servico();
    evento.UsarAjusteBaseISSQN = true;
    evento.ItemListaServico = QStringLiteral("171001");
    evento.Evento = Evento();
    // MunicipioPrestacao stays at 3550308, so the two cities differ and the event's city is
    // written. With equal cities it would be left out of the fragment.
    evento.Evento.Municipio = 4106902;
    x = escrever(evento);
    EXPECT_EQ(S(Trecho(x, "<atvEvento>", "</atvEvento>")), S(Golden("dps_v102_evento.xml")));

    // Leased movable goods.
    TDadosServicoDPSNFSe bens = Servico();
    bens.UsarAjusteBaseISSQN = true;
    bens.ItemListaServico = QStringLiteral("990401");
    bens.Itens = {{"1", "Betoneira", M("300"), {"84743100", "BETONEIRA", 2}},
                  {"2", "Andaime", M("700"), {"73084000", "ANDAIME", 10}}};
    x = escrever(bens);
    const int b = x.indexOf(QStringLiteral("<bensMoveis>"));
    // Two goods may give more than one closing tag, so the cut goes to the last one, where Trecho
    // would stop at the first. The 13 is the length of "</bensMoveis>" and must change with that
    // text.
    EXPECT_EQ(S(x.mid(b, x.lastIndexOf(QStringLiteral("</bensMoveis>")) + 13 - b)),
              S(Golden("dps_v102_bens_moveis.xml")));
}

}  // namespace
}  // namespace nfse
