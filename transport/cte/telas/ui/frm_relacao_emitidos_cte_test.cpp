// The report "Relação de CT-e" on a fresh database: each filter of VW_CTE (the whole end day,
// municipality, plate, product by containment, recipient, only the cancelled ones), the period
// checks before any query, the empty result, the options of the panel, the totals counting a
// CT-e of several NF-e keys once, a line without quantity; its tab offscreen at 1366x768 with
// the filter errors, the title and the PDF read back with pdftotext.
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

namespace transport {
namespace {

using platform::base::EErro;
using teste::Erro;

namespace msg = mensagens_relatorio_cte;

// Gives midnight of the day, so a limit built with it has no time part; tests that need a time
// build the value themselves.
TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

// The period filter of March 2027.
void FiltrarMarco(TFiltrosRelatorioCTe& f) {
    f.FiltrarPeriodo = true;
    f.Inicio = Dia(2027, 3, 1);
    // Midnight at the start of 31 March. CT-e 1, issued that day at 23:59, is still expected, so
    // the query has to stretch the end to the whole day.
    f.Fim = Dia(2027, 3, 31);
}
// The parse result is dereferenced without a check, so pass only literals that are valid amounts
// in plain notation, such as "1000".
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}
// The prefix has 25 digits and n is zero-padded to 19, which gives a key of 44 digits that differs
// only in its tail: Chave(1) ends in 0001.
QString Chave(int n) {
    return QStringLiteral("3527031122233300018157001%1").arg(n, 19, 10, QChar('0'));
}

// The variable part is n * 10 + i in five digits: CT-e 1 gets 00011, 00012 and 00013, CT-e 2 gets
// 00021. An i of 11 for CT-e 1 would repeat the first key of CT-e 2, so keep i below that.
QString ChaveNFe(int n, int i) {
    return QStringLiteral("352703112223330001815500100000%1123456780")
        .arg(n * 10 + i, 5, 10, QChar('0'));
}

// The real query, and the count of queries asked.
class TConsultaContada : public IConsultaRelatorioCTe {
public:
    // Counts before delegating, so a query that throws is counted too.
    TDadosRelatorioCTe Consultar(const TFiltrosRelatorioCTe& f) override {
        ++Consultas;
        return FReal.Consultar(f);
    }
    // Still zero after a refused period, which shows that the refusal came before the database was
    // asked.
    int Consultas = 0;

private:
    TConsultaRelatorioCTeFireDAC FReal;
};

// GoogleTest builds a new fixture for every test, so the database and the folder start afresh and
// a test may change rows freely. The dialogs that a test inspects through janelas_ are collected
// by the base class.
class RelacaoEmitidosCTe : public framework::ServicoMensagensTest {
protected:
    // The application object comes first, since Qt widgets cannot be created without one. The rows
    // inserted here are the ones that the CT-e of Marco refer to.
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        framework::ServicoMensagensTest::SetUp();
        // Company 1 is updated, not inserted, so its row has to be there already. The doubled
        // quote is the SQL escape for the apostrophe; the report must show D'ÁGUA with a single
        // one.
        banco.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'TRANSPORTES D''ÁGUA LTDA', EMP_ENDERECO = "
            "'RUA DAS CARGAS', EMP_NUMERO = '100', EMP_COMPLEMENTO = 'GALPÃO 2' where "
            "EMP_IDEMPRESA = 1");
        // Recipients (20, 21) and drivers (30, 31) share this table, so the recipient options must
        // come from the CT-e and not from every client.
        for (const auto& [id, nome] :
             {std::pair{20, "DESTINO AZUL LTDA"}, std::pair{21, "DESTINO BRANCO LTDA"},
              std::pair{30, "JOAO MOTORISTA"}, std::pair{31, "ANA MOTORISTA"}})
            banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (?, ?)",
                       {id, QString::fromLatin1(nome)});
        // Comes before the vehicles, which refer to carrier 1.
        banco.Exec(
            "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL) values (1, "
            "'FROTA')");
        // The plates go in in reverse alphabetical order, while TheOptionsOfThePanel expects them
        // sorted.
        for (const char* placa : {"XYZ9K88", "ABC1D23"})
            banco.Exec(
                "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA) values (?, 1)",
                {QString::fromLatin1(placa)});
    }

    // Inserts one CT-e of series 1. Situation "A" gets a null access key, any other one gets
    // Chave(n); the report describes "E" as EMITIDO and "C" as CANCELADO, and "A" is expected in
    // neither result. Keys, quantities and drivers are added separately, so leaving them out makes
    // a CT-e with empty columns.
    void CTe(int n, const char* situacao, const char* emissao, int cidade, const char* produto,
             int destinatario, const char* valor) {
        banco.Exec(
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, RNTRC, "
            "ID_IBGE_CIDADE_INICIO_PRESTACAO, PRODUTO_PREDOMINANTE, ID_DESTINATARIO_TIPO, "
            "ID_DESTINATARIO, VL_TOTAL_PRETACAO_SERVICO, AUT_CHAVE) values (?, 1, ?, ?, "
            "'12345678', ?, ?, 0, ?, ?, ?)",
            {n, QString::fromLatin1(situacao), QString::fromLatin1(emissao), cidade,
             QString::fromLatin1(produto), destinatario, QString::fromLatin1(valor),
             QString::fromLatin1(situacao) == "A" ? QVariant() : QVariant(Chave(n))});
    }
    // Numbers the keys from 1 to quantas. A CT-e for which this is not called still yields one
    // report line, with an empty NF-e key.
    void Notas(int n, int quantas) {
        for (int i = 1; i <= quantas; ++i)
            banco.Exec("insert into TB_CTE_NFE (ID_CTE, ID_CTE_SERIE, NFE_CHAVE) values (?, 1, ?)",
                       {n, ChaveNFe(n, i)});
    }
    // Unit 3 is read as tons and unit 2 as kilograms: 12.5 in unit 3 is shown as 12.5, while 2500
    // in unit 2 is shown as 2.5.
    void Quantidade(int n, int unidade, const char* q) {
        banco.Exec(
            "insert into TB_CTE_CARGA_QUANTIDADES (ID_CTE, ID_CTE_SERIE, ID_UNIDADE_MEDIDA, "
            "TIPO_MEDIDA, QUANTIDADE) values (?, 1, ?, 'PESO', ?)",
            {n, unidade, QString::fromLatin1(q)});
    }
    // A CT-e may have several drivers; the report takes the one with the lowest id, together with
    // that driver's plate.
    void Motorista(int n, int motorista, const char* placa) {
        banco.Exec(
            "insert into TB_CTE_MOTORISTA (ID_CTE, ID_CTE_SERIE, ID_MOTORISTA, TCAR_PLACA) values "
            "(?, 1, ?, ?)",
            {n, motorista, QString::fromLatin1(placa)});
    }
    // March and the first of April 2027.
    void Marco() {
        // Issued in the last minute of the period, so an end limit compared at midnight would lose
        // it. Its three NF-e keys make three lines, which is what the totals must not add up three
        // times.
        CTe(1, "E", "2027-03-31 23:59:00", 3550308, "MOVEIS DE MADEIRA", 20, "1000");
        Notas(1, 3);
        Quantidade(1, 3, "12.5");
        // A kilogram row beside the ton row: if it were the one used, the quantity would come out
        // as 99 and not 12.5.
        Quantidade(1, 2, "99000");
        // Driver 31 goes in before driver 30, so taking the first row inserted would give the
        // wrong name and plate.
        Motorista(1, 31, "ABC1D23");
        Motorista(1, 30, "XYZ9K88");
        // The first instant after March, to prove that the stretched end does not reach into the
        // next day. It is also the only CT-e of Marco in another municipality and the only one
        // with kilograms alone.
        CTe(2, "E", "2027-04-01 00:00:00", 3548500, "MOVEIS", 21, "500");
        Notas(2, 1);
        Quantidade(2, 2, "2500");
        // The first instant of the period, without keys, quantity or driver, so that the empty
        // columns are covered as well.
        CTe(3, "E", "2027-03-01 00:00:00", 3550308, "ACO", 20, "300");
        // A cancelled CT-e and one of situation "A", both dated inside March, so their absence
        // from the March result is due to the situation and not to the date.
        CTe(4, "C", "2027-03-20 10:00:00", 3550308, "MOVEIS", 21, "700");
        CTe(5, "A", "2027-03-10 10:00:00", 3550308, "MOVEIS", 21, "800");
        // These two products differ only at the underscore. In a LIKE pattern that sign matches
        // any character, so an unescaped search for CAIXA_1 would also find CAIXAX1.
        CTe(6, "E", "2027-02-10 10:00:00", 3550308, "CAIXA_1", 20, "10");
        CTe(7, "E", "2027-02-11 10:00:00", 3550308, "CAIXAX1", 20, "20");
    }
    QString Numeros(const TDadosRelatorioCTe& d) {
        QStringList r;
        for (const TLinhaRelatorioCTe& l : d.Linhas)
            if (r.isEmpty() || r.last() != QString::number(l.Codigo))
                r << QString::number(l.Codigo);
        return r.join(',');
    }

    teste::BancoCTeTeste banco;
    // The folder for exported PDFs, removed with its contents when the fixture is destroyed.
    QTemporaryDir pasta;
};

// Asks the query object directly and not through ConsultarRelatorioCTe, so a filter that matches
// nothing gives an empty list here and no exception.
TEST_F(RelacaoEmitidosCTe, EachFilterOfTheView) {
    Marco();
    TConsultaRelatorioCTeFireDAC consulta;
    // The filter function changes a default filter; numeros is the expected text of Numeros, so
    // the order counts too.
    struct Caso {
        const char* nome;
        std::function<void(TFiltrosRelatorioCTe&)> filtro;
        const char* numeros;
    };
    const auto marco = FiltrarMarco;
    // The expected order follows the issue time: 6 and 7 in February, 3 on 1 March, 1 on 31 March,
    // 2 on 1 April. CT-e 4 and 5 are missing because of their situation.
    const Caso casos[] = {
        {"no filter: every authorised CT-e", [](TFiltrosRelatorioCTe&) {}, "6,7,3,1,2"},
        {"31/03 23:59 in, 01/04 00:00 out", marco, "3,1"},
        {"one day",
         [](TFiltrosRelatorioCTe& f) {
             f.FiltrarPeriodo = true;
             // Start and end are the same midnight, which has to mean that whole day and not an
             // empty interval.
             f.Inicio = f.Fim = Dia(2027, 4, 1);
         },
         "2"},
        {"start municipality", [](TFiltrosRelatorioCTe& f) { f.Municipio = 3548500; }, "2"},
        {"plate of the lowest driver", [](TFiltrosRelatorioCTe& f) { f.Placa = "XYZ9K88"; }, "1"},
        {"another driver's plate", [](TFiltrosRelatorioCTe& f) { f.Placa = "ABC1D23"; }, ""},
        {"product by containment",
         [](TFiltrosRelatorioCTe& f) { f.ProdutoPredominante = "MOVEIS"; }, "1,2"},
        {"product wildcards taken literally",
         [](TFiltrosRelatorioCTe& f) { f.ProdutoPredominante = "CAIXA_1"; }, "6"},
        {"product with a percent sign",
         [](TFiltrosRelatorioCTe& f) { f.ProdutoPredominante = "%"; }, ""},
        {"recipient", [](TFiltrosRelatorioCTe& f) { f.Destinatario = 21; }, "2"},
        {"only cancelled",
         [](TFiltrosRelatorioCTe& f) { f.Situacao = TSituacaoRelatorioCTe::scCancelados; }, "4"},
        {"every filter on",
         [&](TFiltrosRelatorioCTe& f) {
             // CT-e 3 shares the period, municipality and recipient with CT-e 1 but has no plate
             // and another product, so the conditions must be joined with "and" to leave 1 alone.
             marco(f);
             f.Municipio = 3550308;
             f.Placa = "XYZ9K88";
             f.ProdutoPredominante = "MADEIRA";
             f.Destinatario = 20;
         },
         "1"},
    };
    for (const Caso& c : casos) {
        // A new filter for each case, so no setting leaks from one into the next.
        TFiltrosRelatorioCTe f;
        c.filtro(f);
        EXPECT_EQ(Numeros(consulta.Consultar(f)), QString::fromLatin1(c.numeros)) << c.nome;
    }

    // The lines of March: one per NF-e key, the company for the header.
    TFiltrosRelatorioCTe f;
    marco(f);
    const TDadosRelatorioCTe d = consulta.Consultar(f);
    EXPECT_EQ(d.Empresa, QString::fromUtf8("TRANSPORTES D'ÁGUA LTDA"));
    EXPECT_EQ(d.Endereco, "RUA DAS CARGAS");
    EXPECT_EQ(d.Numero, "100");
    EXPECT_EQ(d.Complemento, QString::fromUtf8("GALPÃO 2"));
    // One line for CT-e 3, which has no NF-e key, and three for CT-e 1. The check is an ASSERT
    // because the lines are indexed below.
    ASSERT_EQ(d.Linhas.size(), 4);
    // CT-e 3 was issued first, so it leads the list. A missing quantity is told by TemQuantidade
    // and not by a zero.
    const TLinhaRelatorioCTe& sem = d.Linhas[0];
    EXPECT_EQ(sem.Codigo, 3);
    EXPECT_FALSE(sem.TemQuantidade);
    EXPECT_EQ(sem.ChaveNFe, "");
    EXPECT_EQ(sem.Placa, "");
    EXPECT_EQ(sem.SituacaoDescricao, "EMITIDO");
    for (int i = 1; i < 4; ++i) {
        const TLinhaRelatorioCTe& l = d.Linhas[i];
        EXPECT_EQ(l.Codigo, 1);
        EXPECT_EQ(l.Serie, 1);
        EXPECT_EQ(l.ChaveCTe, Chave(1));
        EXPECT_EQ(l.Motorista, "JOAO MOTORISTA");
        EXPECT_EQ(l.Placa, "XYZ9K88");
        EXPECT_TRUE(l.TemQuantidade);
        EXPECT_DOUBLE_EQ(l.Quantidade, 12.5) << "the ton row before the kilograms";
        EXPECT_EQ(l.Municipio, QString::fromUtf8("São Paulo"));
        EXPECT_EQ(l.Valor, M("1000"));
        EXPECT_EQ(platform::base::TDateTimeToDateTime(l.Emissao),
                  QDateTime(QDate(2027, 3, 31), QTime(23, 59)));
    }
    EXPECT_NE(d.Linhas[1].ChaveNFe, d.Linhas[2].ChaveNFe);
    // Each CT-e once in both totals.
    const TTotaisRelatorioCTe t = TotalizarRelatorioCTe(d);
    // 1000 + 300. Adding line by line would count CT-e 1 three times and give 3300, and 37.5 tons
    // in the next check.
    EXPECT_EQ(t.Prestacao, M("1300"));
    EXPECT_DOUBLE_EQ(t.Toneladas, 12.5);
    // Kilograms over 1000 without a ton row.
    TFiltrosRelatorioCTe abril;
    // The recipient alone is filtered here, without a period. CT-e 4 and 5 have recipient 21 too
    // but drop out by situation, which leaves CT-e 2, whose 2500 kilograms must be shown as 2.5
    // tons.
    abril.Destinatario = 21;
    ASSERT_EQ(consulta.Consultar(abril).Linhas.size(), 1);
    EXPECT_DOUBLE_EQ(consulta.Consultar(abril).Linhas[0].Quantidade, 2.5);
    // value(0) gives a default line when the list is empty, so a missing cancelled CT-e fails at
    // the description below and does not read past the end.
    const TLinhaRelatorioCTe cancelado = [&] {
        TFiltrosRelatorioCTe c;
        c.Situacao = TSituacaoRelatorioCTe::scCancelados;
        return consulta.Consultar(c).Linhas.value(0);
    }();
    EXPECT_EQ(cancelado.SituacaoDescricao, "CANCELADO");
}

// Goes through ConsultarRelatorioCTe, which wraps the query with the period checks and turns an
// empty result into an exception. The counting query shows on which side of the checks a failure
// arose.
TEST_F(RelacaoEmitidosCTe, ThePeriodIsCheckedBeforeAnyQueryAndAnEmptyResultFails) {
    Marco();
    TConsultaContada consulta;
    // The start is left at its default here, and further down the end is set to zero: both count
    // as a missing date and give the same message.
    TFiltrosRelatorioCTe f;
    f.FiltrarPeriodo = true;
    f.Fim = Dia(2027, 3, 31);
    EXPECT_EQ(Erro<EErro>([&] { ConsultarRelatorioCTe(consulta, f); }), msg::kInformeDatas);
    f.Inicio = Dia(2027, 3, 1);
    f.Fim = 0;
    EXPECT_EQ(Erro<EErro>([&] { ConsultarRelatorioCTe(consulta, f); }), msg::kInformeDatas);
    // The start is 2 April and the end 1 April at 23:00, so the order is wrong even after the
    // times are cut off.
    f.Inicio = Dia(2027, 4, 2);
    f.Fim = platform::base::DateTimeToTDateTime(QDate(2027, 4, 1), QTime(23, 0));
    // Caught by its exact type: an exception of an unrelated type would leave the block and fail
    // the test.
    try {
        ConsultarRelatorioCTe(consulta, f);
        ADD_FAILURE() << "start after end accepted";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), msg::kOrdemDatas);
    }
    // Three refused calls so far, and none of them reached the query.
    EXPECT_EQ(consulta.Consultas, 0);
    // The same day with times: the times are cut off.
    f.Inicio = platform::base::DateTimeToTDateTime(QDate(2027, 4, 1), QTime(23, 0));
    // With the times kept, 23:00 would lie after 00:00 and be refused, and CT-e 2, issued at
    // midnight, would fall before the start. Cut to the day, the period is valid and finds it.
    f.Fim = Dia(2027, 4, 1);
    EXPECT_EQ(ConsultarRelatorioCTe(consulta, f).Linhas.size(), 1);
    f.Inicio = Dia(2027, 5, 1);
    f.Fim = Dia(2027, 5, 31);
    try {
        ConsultarRelatorioCTe(consulta, f);
        ADD_FAILURE() << "an empty result accepted";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), msg::kNenhum);
    }
    // Without the period filter the dates are not looked at.
    f.FiltrarPeriodo = false;
    f.Inicio = f.Fim = 0;
    // Five authorised CT-e give seven lines, since CT-e 1 takes three of them.
    EXPECT_EQ(ConsultarRelatorioCTe(consulta, f).Linhas.size(), 7);
}

TEST_F(RelacaoEmitidosCTe, TheOptionsOfThePanel) {
    Marco();
    // Stored with blanks around it, yet it must be offered trimmed, as "ACO".
    banco.Exec("update TB_CTE set PRODUTO_PREDOMINANTE = '  ACO  ' where ID_CTE = 3");
    // Gives the cancelled CT-e a product of its own, which must then be absent from the options.
    banco.Exec("update TB_CTE set PRODUTO_PREDOMINANTE = 'SO CANCELADO' where ID_CTE = 4");
    TConsultaOpcoesRelatorioCTeFireDAC opcoes;
    const TOpcoesRelatorioCTe o = opcoes.ConsultarOpcoes();
    EXPECT_EQ(o.Placas, (QStringList{"ABC1D23", "XYZ9K88"}));
    // X comes before the underscore in character code order, so CAIXAX1 precedes CAIXA_1. MOVEIS
    // appears once although CT-e 2 and 5 both carry it.
    EXPECT_EQ(o.Produtos,
              (QStringList{"ACO", "CAIXAX1", "CAIXA_1", "MOVEIS", "MOVEIS DE MADEIRA"}));
    ASSERT_EQ(o.Destinatarios.size(), 2);
    EXPECT_EQ(o.Destinatarios[0].Codigo, 20);
    EXPECT_EQ(o.Destinatarios[0].Descricao, "DESTINO AZUL LTDA");
    EXPECT_EQ(o.Destinatarios[1].Codigo, 21);
    EXPECT_EQ(o.UFEmpresa, "SP");
    EXPECT_EQ(o.MunicipioEmpresa, 3550308);
    ASSERT_GE(o.UFs.size(), 27);
    // Comparing neighbours is enough to prove the whole order. The locale comparison is used
    // because plain code order would put accented letters after Z.
    for (int i = 1; i < o.UFs.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(o.UFs[i - 1].Descricao, o.UFs[i].Descricao), 0);
    // A blank state gives an empty list, and blanks around a state code are ignored.
    EXPECT_TRUE(opcoes.ConsultarMunicipios("  ").isEmpty());
    const auto sp = opcoes.ConsultarMunicipios(" SP ");
    EXPECT_TRUE(std::any_of(sp.begin(), sp.end(), [](const TOpcaoIdentificadaRelatorioCTe& m) {
        return m.Codigo == 3548500 && m.Descricao == "Santos";
    }));
    // Without the company row both stay empty.
    banco.Exec("delete from TBEMPRESA");
    const TOpcoesRelatorioCTe semEmpresa = opcoes.ConsultarOpcoes();
    EXPECT_EQ(semEmpresa.UFEmpresa, "");
    EXPECT_EQ(semEmpresa.MunicipioEmpresa, 0);
}

// Follows the whole path of the report: the query result goes into the model, its definition and
// data are laid out into pages, the pages are written as a PDF and the text is read back.
// simplified() folds line breaks and runs of blanks, so the spacing chosen by the text extraction
// does not matter.
TEST_F(RelacaoEmitidosCTe, ThePDFShowsTheLinesAndTheTotalsOfEachCTeOnce) {
    Marco();
    TConsultaRelatorioCTeFireDAC consulta;
    TFiltrosRelatorioCTe f;
    FiltrarMarco(f);
    TdmRelatorioEmitidosCTe modelo;
    const framework::TRelatorioPtr r = modelo.Carregar(
        ConsultarRelatorioCTe(consulta, f), QString::fromUtf8("Período 01/03/2027 a 31/03/2027"));
    const QString arquivo = pasta.filePath(QStringLiteral("relacao.pdf"));
    platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados), arquivo);
    const QString texto = platform::report::testing::PdfText(arquivo).simplified();
    // Starts at -1 so that the first search begins at position 0.
    int posicao = -1;
    for (const char* t : {"TRANSPORTES D'ÁGUA LTDA",
                          "RUA DAS CARGAS 100 GALPÃO 2",
                          "RELAÇÃO DE CT-E EMITIDOS",
                          "Período 01/03/2027 a 31/03/2027",
                          "Situação: EMITIDO",
                          "Emissão",
                          "Nº CT-e/Série",
                          "Chave CT-e",
                          "Município Início Prestação",
                          "Placa",
                          "Motorista",
                          "Quant. Ton.",
                          "Valor do CT-e",
                          "Chave NF-e",
                          "01/03/2027 00:00",
                          "0000003/001",
                          "31/03/2027 23:59",
                          "0000001/001",
                          "Total Prestação: 1.300,00",
                          "Total Toneladas: 12,50"}) {
        // Each text is looked for after the one before it, which checks the order on the page and
        // not just the presence.
        const int p = texto.indexOf(QString::fromUtf8(t), posicao + 1);
        EXPECT_GT(p, posicao) << t << "\n" << texto.toStdString();
        // A text that is not found gives -1. Keeping the larger value lets the next search go on
        // from the last hit, so one missing text does not restart the search from the top.
        posicao = std::max(p, posicao);
    }
    // Looked for anywhere on the page, since their place among the texts above is not part of the
    // check.
    for (const QString& t :
         {Chave(1), Chave(3), QStringLiteral("JOAO MOTORISTA"), QStringLiteral("XYZ9K88"),
          QStringLiteral("12,50"), QStringLiteral("1.000,00"), QStringLiteral("300,00"),
          QString::fromUtf8("Página 1 de 1"), QString::fromUtf8("Relação de CT-e"), ChaveNFe(1, 1)})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    EXPECT_EQ(texto.count(Chave(1)), 3) << "a line per NF-e key";
    EXPECT_FALSE(texto.contains("ANA MOTORISTA"));
    EXPECT_FALSE(texto.contains("0,00 300,00")) << "a line without quantity prints no tonnage";
}

// Options whose municipalities fail for one state.
class TOpcoesFalhando : public IConsultaOpcoesRelatorioCTe {
public:
    TOpcoesRelatorioCTe ConsultarOpcoes() override { return FReal.ConsultarOpcoes(); }
    QVector<TOpcaoIdentificadaRelatorioCTe> ConsultarMunicipios(const QString& uf) override {
        // Only RJ fails; the other states go to the real query, so the tab opens normally on the
        // company's state and the failure can be provoked later.
        if (uf == "RJ")
            throw std::runtime_error("Falha de leitura das cidades.");
        return FReal.ConsultarMunicipios(uf);
    }

private:
    TConsultaOpcoesRelatorioCTeFireDAC FReal;
};

// The tab on the real report and TOpcoesFalhando, kept when closed, at 1366x768.
std::unique_ptr<TfrmRelacaoEmitidosCTe> AbaOpcoesFalhando() {
    auto aba = std::make_unique<TfrmRelacaoEmitidosCTe>(
        nullptr, std::make_shared<TConsultaRelatorioCTeFireDAC>(),
        std::make_shared<TOpcoesFalhando>());
    // The unique_ptr owns the tab, which has no parent. If Qt deleted it on closing, it would be
    // destroyed a second time here.
    aba->setAttribute(Qt::WA_DeleteOnClose, false);
    aba->resize(1366, 768);
    return aba;
}

TEST_F(RelacaoEmitidosCTe, TheTabChecksItsFiltersAndBuildsTheTitle) {
    Marco();
    const auto janela = AbaOpcoesFalhando();
    TfrmRelacaoEmitidosCTe& aba = *janela;
    aba.SetPodeExportar(true);
    aba.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(aba.windowTitle().startsWith(QString::fromUtf8("Relação de CT-e")));
    // The period proposed on opening is the whole current month, from day 1 to daysInMonth().
    const QDate hoje = QDate::currentDate();
    EXPECT_TRUE(aba.chkPeriodo->isChecked());
    EXPECT_EQ(aba.edInicio->date(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edFim->date(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.cbUF->currentText(), "SP");
    EXPECT_EQ(aba.cbMunicipio->currentData().toInt(), 3550308);
    EXPECT_EQ(aba.cbMunicipio->currentText(), QString::fromUtf8("São Paulo"));
    for (QCheckBox* c : {aba.chkPeriodo, aba.chkMunicipio, aba.chkPlaca, aba.chkProduto,
                         aba.chkDestinatario, aba.chkCancelados})
        EXPECT_TRUE(c->isVisible()) << c->text().toStdString();
    EXPECT_EQ(aba.chkCancelados->text(), "Somente cancelados");

    // The current month holds nothing: the empty result, as a warning "Relatório".
    aba.GerarClick();
    // An ASSERT, because the first dialog is read right after. The recorded dialogs pile up during
    // the test, so later steps compare counts.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, msg::kNenhum);

    aba.edInicio->setDate(QDate(2027, 3, 1));
    aba.edFim->setDate(QDate(2027, 3, 31));
    aba.GerarClick();
    // Still the one dialog from before: this run added none. The streamed text is evaluated only
    // when the check fails.
    ASSERT_EQ(janelas_->Dialogos.size(), 1) << janelas_->Dialogos.last().Mensagem.toStdString();
    EXPECT_EQ(aba.Titulo(), QString::fromUtf8("Período 01/03/2027 a 31/03/2027"));
    // Kept as the reference for the refused runs below, which must leave this preview in place.
    const int paginas = aba.Previa->PageCount();
    EXPECT_EQ(paginas, 1);

    // Each checked filter without its choice fails with its own text; the preview stays.
    struct Caso {
        QCheckBox* marca;
        QComboBox* lista;
        QString mensagem;
    };
    // Index 0 is the entry without a choice, so a filter that is checked now lacks its value.
    aba.cbMunicipio->setCurrentIndex(0);
    aba.cbPlaca->setCurrentIndex(0);
    aba.cbProduto->setCurrentIndex(0);
    aba.cbDestinatario->setCurrentIndex(0);
    for (const Caso& c : {Caso{aba.chkMunicipio, aba.cbMunicipio, msg::kMunicipio},
                          Caso{aba.chkPlaca, aba.cbPlaca, msg::kPlaca},
                          Caso{aba.chkProduto, aba.cbProduto, msg::kProduto},
                          Caso{aba.chkDestinatario, aba.cbDestinatario, msg::kDestinatario}}) {
        c.marca->setChecked(true);
        const qsizetype antes = janelas_->Dialogos.size();
        aba.GerarClick();
        ASSERT_EQ(janelas_->Dialogos.size(), antes + 1);
        EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relatório"));
        EXPECT_EQ(janelas_->Dialogos.last().Mensagem, c.mensagem);
        EXPECT_EQ(aba.Previa->PageCount(), paginas);
        // Unchecked again so that the next case fails because of its own filter alone.
        c.marca->setChecked(false);
    }
    // The end is still 31 March, so the start now lies after it.
    aba.edInicio->setDate(QDate(2027, 4, 1));
    aba.GerarClick();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, msg::kOrdemDatas);

    // Every filter chosen: the title joins the descriptions in order.
    aba.edInicio->setDate(QDate(2027, 3, 1));
    for (QCheckBox* c : {aba.chkMunicipio, aba.chkPlaca, aba.chkProduto, aba.chkDestinatario})
        c->setChecked(true);
    aba.cbMunicipio->setCurrentIndex(aba.cbMunicipio->findData(3550308));
    // On an editable combo box setCurrentText changes just the text shown, so the index is set as
    // well.
    aba.cbPlaca->setCurrentText("XYZ9K88");
    aba.cbPlaca->setCurrentIndex(aba.cbPlaca->findText("XYZ9K88"));
    aba.cbProduto->setCurrentIndex(aba.cbProduto->findText("MOVEIS DE MADEIRA"));
    aba.cbDestinatario->setCurrentIndex(aba.cbDestinatario->findData(20));
    const qsizetype antes = janelas_->Dialogos.size();
    aba.GerarClick();
    EXPECT_EQ(janelas_->Dialogos.size(), antes) << janelas_->Dialogos.last().Mensagem.toStdString();
    EXPECT_EQ(aba.Titulo(), QString::fromUtf8("Período 01/03/2027 a 31/03/2027, Município São "
                                              "Paulo, Placa XYZ9K88, Produto MOVEIS DE MADEIRA, "
                                              "Destinatário 20 - DESTINO AZUL LTDA"));
    ASSERT_TRUE(aba.ExportarPDF(pasta.filePath("aba.pdf")));
    const QString texto = platform::report::testing::PdfText(pasta.filePath("aba.pdf"));
    // Folded before searching, because the long title may be broken over several lines in the PDF.
    EXPECT_TRUE(texto.simplified().contains(aba.Titulo())) << texto.toStdString();

    // Only the cancelled ones, no filter: the situation line says so.
    for (QCheckBox* c :
         {aba.chkPeriodo, aba.chkMunicipio, aba.chkPlaca, aba.chkProduto, aba.chkDestinatario})
        c->setChecked(false);
    aba.chkCancelados->setChecked(true);
    aba.GerarClick();
    // The cancelled option adds nothing to the title; it shows in the situation line of the PDF,
    // checked below.
    EXPECT_EQ(aba.Titulo(), "");
    ASSERT_TRUE(aba.ExportarPDF(pasta.filePath("cancelados.pdf")));
    const QString cancelados =
        platform::report::testing::PdfText(pasta.filePath("cancelados.pdf")).simplified();
    EXPECT_TRUE(cancelados.contains(QString::fromUtf8("Situação: CANCELADO")))
        << cancelados.toStdString();
    EXPECT_TRUE(cancelados.contains("0000004/001"));
    EXPECT_FALSE(cancelados.contains("0000001/001"));

    // Another state reloads the municipalities; a failing one is a warning with an empty list.
    aba.cbUF->setCurrentIndex(aba.cbUF->findText("MG"));
    EXPECT_GT(aba.cbMunicipio->count(), 800);
    EXPECT_EQ(aba.cbMunicipio->currentData().toInt(), 0);
    const qsizetype avisos = janelas_->Dialogos.size();
    aba.cbUF->setCurrentIndex(aba.cbUF->findText("RJ"));
    ASSERT_EQ(janelas_->Dialogos.size(), avisos + 1);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relação de CT-e"));
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "Falha de leitura das cidades.");
    // Leaves room for an entry without a choice, but not for municipalities kept from MG.
    EXPECT_LE(aba.cbMunicipio->count(), 1);
}

// Options that cannot be read abort the opening of the tab.
class TOpcoesIlegiveis : public IConsultaOpcoesRelatorioCTe {
public:
    TOpcoesRelatorioCTe ConsultarOpcoes() override {
        throw std::runtime_error("Falha de leitura das opções.");
    }
    // An empty list and no error, so the text expected on opening can come only from
    // ConsultarOpcoes.
    QVector<TOpcaoIdentificadaRelatorioCTe> ConsultarMunicipios(const QString&) override {
        return {};
    }
};

// The period typed over the one shown (Home, then the digits, as a user types it) is the one the
// report is generated for.
TEST_F(RelacaoEmitidosCTe, ThePeriodTypedOverTheOneShownIsTheReportsPeriod) {
    Marco();
    const auto janela = AbaOpcoesFalhando();
    TfrmRelacaoEmitidosCTe& aba = *janela;
    aba.show();
    // Offscreen no window manager activates the tab, and the fields take keyboard focus only in an
    // active window.
    QApplication::setActiveWindow(&aba);
    for (const auto& [editor, digitos] :
         {std::pair{aba.edInicio, "01032027"}, std::pair{aba.edFim, "31032027"}}) {
        editor->setFocus(Qt::TabFocusReason);
        // Home goes to the first section, so the digits fill day, month and year in turn: 01032027
        // becomes 01/03/2027. Tab then leaves the field, as a user would.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, QString::fromLatin1(digitos));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    EXPECT_EQ(aba.edInicio->date(), QDate(2027, 3, 1));
    EXPECT_EQ(aba.edFim->date(), QDate(2027, 3, 31));
    // A real click and not a call of GerarClick, so the connection of the button is covered too.
    QTest::mouseClick(aba.btGerar, Qt::LeftButton);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << janelas_->Dialogos.last().Mensagem.toStdString();
    EXPECT_EQ(aba.Titulo(), QString::fromUtf8("Período 01/03/2027 a 31/03/2027"));
    EXPECT_EQ(aba.Previa->PageCount(), 1);
}

TEST_F(RelacaoEmitidosCTe, OptionsThatCannotBeReadAbortTheOpening) {
    try {
        // The constructor reads the options, so the failure must leave it as an exception with the
        // text unchanged. The missing dialog checked below shows that reporting it is left to the
        // caller.
        TfrmRelacaoEmitidosCTe aba(nullptr, std::make_shared<TConsultaRelatorioCTeFireDAC>(),
                                   std::make_shared<TOpcoesIlegiveis>());
        ADD_FAILURE() << "the tab opened";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Falha de leitura das opções.");
    }
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

}  // namespace
}  // namespace transport
