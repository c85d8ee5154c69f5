/*
 * Checks the filling of titles and the capacity count, both on the title objects and in the bytes
 * of the generated files. The Remessa fixture supplies one remittance row and two titles, one with
 * a CPF and one with an alphanumeric CNPJ, and most tests add PrepararBradesco's fixed payee and
 * clock. The usual path is to fill the component, check its list, then generate a file in memory
 * and compare fields by position. The last test also compares the whole file with a golden one, so
 * changing the shared data here changes what several tests expect.
 */
#include "banking/boletos/store/titulos_arquivo_remessa.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <utility>

#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/titulos_teste.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"

namespace banking {
namespace {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

// A remittance row (as the remittance list reads it) and its titles.
struct Remessa {
    // Holds a single row; the tests hand it over through CamposDe as the remittance.
    MemoryTable linha;
    // Carries one column more than TitulosDaSelecao declares, which does no harm as the columns
    // are read by name.
    MemoryTable titulos;

    // Opens the table with untyped fields of the names, as the remittance's queries give them.
    static void Campos(MemoryTable& t, std::initializer_list<const char*> nomes) {
        for (const char* c : nomes) {
            MemoryField f;
            f.name = QLatin1String(c);
            f.type = FieldType::Unknown;
            t.AddField(f);
        }
        // The columns have to be declared before the table is opened, and rows are appended after
        // that.
        t.Open();
    }

    Remessa(const QString& carteira, const QString& instrucao1, const QString& instrucao2) {
        Campos(linha,
               {"ID_BOLETO_REMESSA", "DATA", "CARTEIRA", "ESPECIE", "LOCAL_DE_PAGAMENTO",
                "MENSAGEM", "INSTRUCAO1", "INSTRUCAO2", "PERCENTUAL_JUROS", "PERCENTUAL_MULTA"});
        // The blanks around "DM" exercise the trimming of the species. Interest 3 and fine 2 are
        // there to be ignored: the file must carry no charges and the slips must take theirs from
        // the configuration.
        linha.Append({7, QDateTime(QDate(2025, 12, 30), QTime(16, 45)), carteira,
                      QStringLiteral(" DM "), QStringLiteral("PAGAVEL EM QUALQUER BANCO"),
                      QStringLiteral("Linha um\r\nLinha dois"), instrucao1, instrucao2,
                      QVariant::fromValue(Currency::FromInt(3)),
                      QVariant::fromValue(Currency::FromInt(2))});
        Campos(titulos, {"ID_BOLETO_REMESSA", "ID_TITULO", "DT_VENCIMENTO", "VALOR",
                         "CLI_RAZAOSOCIAL", "CLI_CNPJCPF", "CLI_ENDERECO", "CLI_ENDNUMERO",
                         "CLI_ENDBAIRRO", "CLI_ENDCIDADE", "CLI_ENDUF", "CLI_ENDCEP"});
        // A masked CPF with a value in cents: the mask has to go in the file and come back on the
        // slip.
        titulos.Append({7, qint64(345), QDate(2026, 1, 20),
                        QVariant::fromValue(*Currency::Parse(QStringLiteral("80,25"))),
                        QStringLiteral("Ana Tecidos"), QStringLiteral("123.456.789-09"),
                        QStringLiteral("Rua Um"), QStringLiteral("12"), QStringLiteral("Centro"),
                        QStringLiteral("Osasco"), QStringLiteral("SP"),
                        QStringLiteral("06010000")});
        // The CNPJ has letters, so a filter that kept digits only would shorten it and could turn
        // the company into a person.
        titulos.Append(
            {7, qint64(346), QDate(2026, 2, 20), QVariant::fromValue(Currency::FromInt(150)),
             QStringLiteral("Bazar Alfa Ltda"), QStringLiteral("12.ABC.345/01DE-35"),
             QStringLiteral("Av Dois"), QStringLiteral("300"), QStringLiteral("Vila"),
             QStringLiteral("Barueri"), QStringLiteral("SP"), QStringLiteral("06400000")});
    }
};

// Leaves the remittance layout at the component's default, which the tests below read as CNAB 400
// lines; the capacity test picks c240 itself.
void PrepararBradesco(TFxBoleto& b) {
    RegistrarLayoutBradesco();
    // A fixed clock keeps the generated file the same on every run, which the golden comparison
    // needs.
    b.Relogio = testing::RelogioFixo;
    b.Banco().SetTipoCobranca(cobBradesco);
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia Sao Joao Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    // Appears in the header filled with zeros to 20 positions.
    c.CodigoCedente = QStringLiteral("4567890");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    // Account 12345 and digit 6 come out in the detail as "00123456", and branch 1234 as "01234".
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("445566");
}

// One configured instruction followed through its two stages: what the title keeps, and what the
// layout writes from that.
struct CasoInstrucao {
    const char* configurada;
    const char* titulo;   // what the title carries
    const char* arquivo;  // Bradesco CNAB 400, positions 157-158
};

class InstrucaoRemessaTest : public ::testing::TestWithParam<CasoInstrucao> {};

// Shows the split of work: InstrucaoRemessa only trims and cuts, and filling with zeros is left to
// the layout. A code of "1" is therefore still "1" on the title and "01" in the file.
TEST_P(InstrucaoRemessaTest, TheTitleCarriesItTrimmedAndTheLayoutFillsItsField) {
    const CasoInstrucao c = GetParam();
    EXPECT_EQ(InstrucaoRemessa(QString::fromLatin1(c.configurada)), QString::fromLatin1(c.titulo));
    TFxBoleto b;
    PrepararBradesco(b);
    Remessa r(QStringLiteral("09"), QString::fromLatin1(c.configurada), QString());
    AdicionarTitulosArquivoRemessa(b, CamposDe(r.linha), r.titulos);
    // Stops here if a title is missing, as the next line indexes the list.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, QString::fromLatin1(c.titulo));
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(7, arquivo);
    const QList<QByteArray> linhas = arquivo.data().split('\n');
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[1].mid(156, 2), QByteArray(c.arquivo)) << linhas[1].toStdString();
}

// Covers an empty code, one to be filled, one with blanks around it, one that fits exactly and one
// that is cut.
INSTANTIATE_TEST_SUITE_P(Casos, InstrucaoRemessaTest,
                         ::testing::Values(CasoInstrucao{"", "", "00"},
                                           CasoInstrucao{"1", "1", "01"},
                                           CasoInstrucao{" 5 ", "5", "05"},
                                           CasoInstrucao{"06", "06", "06"},
                                           CasoInstrucao{"123", "12", "12"}));

// A CNAB 240 batch numbers its records in five positions: Bradesco writes segments P and Q for
// each remittance title, so one file holds 49,999 titles and the 50,000th is refused.
TEST(TitulosArquivoRemessa, AFileHoldsAsManyTitlesAsItsRecordSequenceNumbers) {
    TFxBoleto b;
    PrepararBradesco(b);
    b.LayoutRemessa = c240;
    // A name of the caller's own, to see that the trial files do not leave theirs behind.
    b.NomeArqRemessa = QStringLiteral("escolhido.rem");
    Remessa r(QStringLiteral("09"), QString(), QString());
    // Builds n titles that differ only in their code. The address is left out except for the
    // postal code, as only the number of records matters here.
    const auto selecao = [&r](int n) {
        QVector<TTituloNovaRemessa> v;
        for (int i = 0; i < n; ++i) {
            TTituloNovaRemessa t;
            t.Codigo = 1000 + i;
            t.Vencimento = QDate(2026, 1, 20);
            t.Valor = Currency::FromInt(80);
            t.Cliente = QStringLiteral("Ana Tecidos");
            t.Documento = QStringLiteral("123.456.789-09");
            t.CEP = QStringLiteral("06010000");
            v << t;
        }
        return v;
    };
    MemoryTable titulos;
    // Three titles and 49,999 fit on the first trial. With 50,003 that trial is refused, and the
    // search has to find 49,999 from the record counts.
    for (const auto& [n, cabem] :
         {std::pair{3, 3}, std::pair{49999, 49999}, std::pair{50003, 49999}}) {
        TitulosDaSelecao(titulos, selecao(n));
        EXPECT_EQ(TitulosQueCabemNaRemessa(b, CamposDe(r.linha), titulos), cabem) << n;
        // The trials filter the table, so a filter left on would show up here as a smaller count.
        EXPECT_EQ(titulos.RecordCount(), n) << "the table unfiltered";
        // The trial titles must not stay behind, or they would be registered along with the real
        // ones.
        EXPECT_TRUE(b.ListadeBoletos.isEmpty());
        EXPECT_EQ(b.NomeArqRemessa, QStringLiteral("escolhido.rem"));
    }
    // The component keeps its refusal.
    TitulosDaSelecao(titulos, selecao(50000));
    // Title n takes sequence numbers 2n - 1 and 2n: title 49,999 ends at 99,998, and title 50,000
    // would need 100,000, the number in the message.
    AdicionarTitulosArquivoRemessa(b, CamposDe(r.linha), titulos);
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    try {
        b.GerarRemessaStream(1, arquivo);
        // Reached only if the oversized file was generated without a refusal.
        ADD_FAILURE() << "written";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("O campo sequencial do registro excede 5 posições: 100000"));
    }
}

// Follows the same two titles twice, first as objects in the list and then as CNAB 400 details, so
// a failure shows whether the filling or the layout changed.
TEST(TitulosArquivoRemessa, RegistersTheTitleAsStoredWithoutCharges) {
    TFxBoleto b;
    PrepararBradesco(b);
    // Instruction codes of different lengths, "06" and "1", which end up side by side as "0601" in
    // the detail.
    Remessa r(QStringLiteral("09"), QStringLiteral("06"), QStringLiteral("1"));
    AdicionarTitulosArquivoRemessa(b, CamposDe(r.linha), r.titulos);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& t = b.ListadeBoletos[0];
    EXPECT_EQ(t.Vencimento(), platform::base::DateToTDateTime(QDate(2026, 1, 20)));
    // The time of day is kept, so the remittance's 16:45 is part of the comparison.
    EXPECT_EQ(t.DataDocumento,
              platform::base::DateTimeToTDateTime(QDateTime(QDate(2025, 12, 30), QTime(16, 45))));
    EXPECT_EQ(t.DataProcessamento, t.DataDocumento);
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("345"));
    // Both checks hold whether or not the component fills the number with zeros on the left.
    EXPECT_TRUE(t.NossoNumero().endsWith(QStringLiteral("345")));
    EXPECT_EQ(t.NossoNumero().toLongLong(), 345);
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t.Aceite, atSim);
    EXPECT_EQ(t.ValorDocumento(), *Currency::Parse(QStringLiteral("80,25")));
    // The mask is gone: the 11 characters left make a natural person.
    EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(t.Sacado.TipoPessoa, pFisica);
    EXPECT_EQ(t.Sacado.NomeSacado, QStringLiteral("Ana Tecidos"));
    EXPECT_EQ(t.Sacado.Cidade, QStringLiteral("Osasco"));
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
    // The CR LF in the remittance's message separates two lines and leaves no empty one.
    EXPECT_EQ(t.Mensagem, (QStringList{"Linha um", "Linha dois"}));
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_EQ(t.ValorMoraJuros, 0);
    EXPECT_EQ(t.PercentualMulta, 0);
    EXPECT_TRUE(t.ValorDesconto.IsZero());
    EXPECT_EQ(t.DataProtesto(), 0);
    EXPECT_EQ(t.Instrucao2, QStringLiteral("1"));
    // The alphanumeric CNPJ keeps its letters and makes a company.
    const TFxTitulo& u = b.ListadeBoletos[1];
    EXPECT_EQ(u.Sacado.CNPJCPF, QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(u.Sacado.TipoPessoa, pJuridica);

    // Through the Bradesco CNAB 400 detail: occurrence 01, document, due date, value, no
    // interest, discount or fine, the payer's kind and document.
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(7, arquivo);
    // The detail records (type 1); the messages go in records of their own.
    QList<QByteArray> linhas;
    // Picks the details by their first character; the header starts with 0 and the trailer with 9.
    for (const QByteArray& l : arquivo.data().split('\n')) {
        if (l.startsWith('1')) {
            linhas << l;
        }
    }
    ASSERT_EQ(linhas.size(), 2);
    // Splitting at the line feed leaves the carriage return on the line; without trimming the
    // length would be 401.
    const QByteArray d = linhas[0].trimmed();
    ASSERT_EQ(d.size(), 400);
    // mid takes positions from 0, so each offset is one less than the layout position in the
    // comment beside it.
    EXPECT_EQ(d.mid(65, 1), "0");                 // 66: no fine
    EXPECT_EQ(d.mid(108, 2), "01");               // 109-110: registration
    EXPECT_EQ(d.mid(110, 10), "345       ");      // 111-120: document number
    EXPECT_EQ(d.mid(120, 6), "200126");           // 121-126: due date
    // Amounts go in cents, without a separator, filled with zeros to 13 places: 80,25 becomes
    // 8025.
    EXPECT_EQ(d.mid(126, 13), "0000000008025");   // 127-139: value
    EXPECT_EQ(d.mid(147, 2), "01");               // 148-149: species DM
    EXPECT_EQ(d.mid(150, 6), "301225");           // 151-156: the remittance's date
    EXPECT_EQ(d.mid(156, 4), "0601");             // 157-160: instructions
    EXPECT_EQ(d.mid(160, 13), "0000000000000");   // 161-173: interest per day
    EXPECT_EQ(d.mid(179, 13), "0000000000000");   // 180-192: discount
    EXPECT_EQ(d.mid(218, 2), "01");               // 219-220: CPF
    // The 11 digits of a CPF are filled with zeros to the 14 places of the field, which a CNPJ
    // fills exactly.
    EXPECT_EQ(d.mid(220, 14), "00012345678909");  // 221-234
    const QByteArray e = linhas[1].trimmed();
    EXPECT_EQ(e.mid(218, 2), "02");  // CNPJ
    EXPECT_EQ(e.mid(220, 14), "12ABC34501DE35");
    EXPECT_EQ(e.mid(126, 13), "0000000015000");
}

// For bank 1 the wallet goes before the code, so 17 and 345 give 17345. The document number stays
// the bare code.
TEST(TitulosArquivoRemessa, BancoDoBrasilPutsTheWalletBeforeTheCode) {
    RegistrarLayoutBancoBrasil();
    TFxBoleto b;
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    b.Cedente().Convenio = QStringLiteral("1234567");
    Remessa r(QStringLiteral("17"), QString(), QString());
    AdicionarTitulosArquivoRemessa(b, CamposDe(r.linha), r.titulos);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].Carteira(), QStringLiteral("17"));
    // Compared as a number, so zeros on the left do not matter.
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero().toLongLong(), 17345);
    EXPECT_EQ(b.ListadeBoletos[0].NumeroDocumento, QStringLiteral("345"));
}

// Gives the remittance and the configuration different values for the same fields, so each check
// shows which of the two the slip took.
TEST(TitulosArquivoRemessa, TheSlipsOfARemittanceCarryTheRegisteredTitleAndTodaysCharges) {
    TFxBoleto b;
    PrepararBradesco(b);
    Remessa r(QStringLiteral("09"), QStringLiteral("06"), QString());
    MemoryTable config;
    Remessa::Campos(config, {"PERCENTUAL_JUROS", "PERCENTUAL_MULTA", "MENSAGEM", "INSTRUCAO1",
                             "INSTRUCAO2", "LOCAL_DE_PAGAMENTO", "CARTEIRA"});
    // The blank place of payment must lead to the default text, and wallet 99 must not reach the
    // slip.
    config.Append({QVariant::fromValue(Currency::FromInt(2)),
                   QVariant::fromValue(Currency::FromInt(1)), QStringLiteral("Hoje"),
                   QStringLiteral("Apos o vencimento cobrar juros"), QString(),
                   QStringLiteral("   "), QStringLiteral("99")});
    AdicionarBoletosRemessa(b, CamposDe(r.linha), CamposDe(config), r.titulos);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    // Uses the second title because its value of 150 gives a round interest.
    const TFxTitulo& t = b.ListadeBoletos[1];
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));  // the remittance's, not today's "99"
    EXPECT_EQ(t.NossoNumero().toLongLong(), 346);
    EXPECT_EQ(t.DataDocumento,
              platform::base::DateTimeToTDateTime(QDateTime(QDate(2025, 12, 30), QTime(16, 45))));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DM"));
    EXPECT_TRUE(t.EspecieMod.isEmpty());  // the currency box keeps "R$"
    EXPECT_EQ(t.Aceite, atSim);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 3.0);  // 2 % of 150 a month
    EXPECT_EQ(t.CodigoMoraJuros, cjValorMensal);
    // Interest is dated from the title's own due date.
    EXPECT_EQ(t.DataMoraJuros, t.Vencimento());
    EXPECT_EQ(t.PercentualMulta, 1);
    EXPECT_EQ(t.Mensagem, QStringList{"Hoje"});
    EXPECT_EQ(t.Instrucao1, QStringLiteral("Apos o vencimento cobrar juros"));
    // The slip shows the document with its mask, letters included, where the file has it bare.
    EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(b.ListadeBoletos[0].Sacado.CNPJCPF, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("QUALQUER AGENCIA BANCARIA"));
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaBaixar);
}

// Covers a null in each of the two deductions, which must count as zero and not spoil the result.
TEST(TitulosArquivoRemessa, ATitleEntersWithItsOpenBalance) {
    MemoryTable t;
    for (const char* c : {"REC_VALOR", "REC_VALOR_AMORTIZADO", "REC_VALOR_RESTANTE"}) {
        MemoryField f;
        f.name = QLatin1String(c);
        f.type = FieldType::Numeric;
        t.AddField(f);
    }
    t.Open();
    t.Append({QVariant::fromValue(Currency::FromInt(100)),
              QVariant::fromValue(Currency::FromInt(30)), QVariant()});
    EXPECT_EQ(SaldoTituloRemessa(CamposDe(t)), Currency::FromInt(70));
    // The new row becomes the current one, so the next check reads 100 - 25 and no longer the
    // first row's 70.
    t.Append({QVariant::fromValue(Currency::FromInt(100)), QVariant(),
              QVariant::fromValue(Currency::FromInt(25))});
    EXPECT_EQ(SaldoTituloRemessa(CamposDe(t)), Currency::FromInt(75));
}

}  // namespace
}  // namespace banking

namespace banking {
namespace {

// A two-title remittance through the Bradesco CNAB 400 layout, field by field against the
// bank's layout (header, both details, message records, trailer), then byte for byte against
// its golden file.
TEST(TitulosArquivoRemessa, TwoTitlesThroughBradescoCnab400MatchTheLayoutAndTheGoldenFile) {
    TFxBoleto b;
    PrepararBradesco(b);
    Remessa r(QStringLiteral("09"), QStringLiteral("1"), QString());
    AdicionarTitulosArquivoRemessa(b, CamposDe(r.linha), r.titulos);
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    // The number passed here returns in the header as MX0000007.
    b.GerarRemessaStream(7, arquivo);
    const QByteArray dados = arquivo.data();
    // Splits at the full CR LF, so the lines keep their exact 400 characters and need no trimming.
    QStringList linhas = QString::fromLatin1(dados).split(QStringLiteral("\r\n"));
    // The file ends with a line break, which leaves an empty last element. It has to go, since the
    // last line is read as the trailer and the number of lines as the number of records.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    // A header, two details and a trailer are the least there can be; message records come on top.
    ASSERT_GE(linhas.size(), 4);
    using testing::CampoNaPosicao;
    const QString& h = linhas.first();
    EXPECT_TRUE(CampoNaPosicao(h, 400, 1, "01REMESSA01COBRANCA       "));
    EXPECT_TRUE(CampoNaPosicao(h, 400, 27, "00000000000004567890"));  // company code
    EXPECT_TRUE(CampoNaPosicao(h, 400, 47, "MERCEARIA SAO JOAO LTDA       "));
    EXPECT_TRUE(CampoNaPosicao(h, 400, 77, "237BRADESCO       "));
    EXPECT_TRUE(CampoNaPosicao(h, 400, 109, "MX0000007"));  // the remittance's number
    EXPECT_TRUE(CampoNaPosicao(h, 400, 395, "000001"));
    // Details are collected by type because message records may stand between them.
    QStringList detalhes;
    for (const QString& l : linhas) {
        if (l.startsWith(QLatin1Char('1'))) {
            detalhes << l;
        }
    }
    ASSERT_EQ(detalhes.size(), 2);
    // One row per field: the position counted from 1, then the text expected in the first and in
    // the second title's detail.
    const struct {
        int pos;
        const char* primeiro;
        const char* segundo;
    } campos[] = {
        {22, "009", "009"},                             // wallet
        {25, "01234", "01234"},                         // branch
        {30, "00123456", "00123456"},                   // account and digit
        {66, "0", "0"},                                 // no fine
        {71, "00000000345", "00000000346"},             // nosso número
        {109, "01", "01"},                              // registration
        {111, "345       ", "346       "},              // document number
        {121, "200126", "200226"},                      // due date
        {127, "0000000008025", "0000000015000"},        // value
        {148, "01N301225", "01N301225"},                // species DM, acceptance, issue
        {157, "0100", "0100"},                          // instructions "1" and none
        {161, "0000000000000", "0000000000000"},        // no interest
        {174, "000000", "000000"},                      // no discount date
        {180, "0000000000000", "0000000000000"},        // no discount
        {219, "0100012345678909", "0212ABC34501DE35"},  // payer's kind and document
        {235, "ANA TECIDOS", "BAZAR ALFA LTDA"},        // payer
        {327, "06010000", "06400000"},                  // postal code
    };
    for (const auto& c : campos) {
        // The position is added to the failure text, since all fields share this one line.
        EXPECT_TRUE(CampoNaPosicao(detalhes[0], 400, c.pos, c.primeiro)) << c.pos;
        EXPECT_TRUE(CampoNaPosicao(detalhes[1], 400, c.pos, c.segundo)) << c.pos;
    }
    const QString& t = linhas.last();
    EXPECT_TRUE(CampoNaPosicao(t, 400, 1, "9"));
    // The trailer's last six positions hold its own sequence number, which equals the number of
    // records in the file.
    EXPECT_TRUE(CampoNaPosicao(
        t, 400, 395,
        QString::number(linhas.size()).rightJustified(6, QLatin1Char('0')).toLatin1().constData()));
    // Catches changes in places that no field check above looks at, such as the message records
    // and the filler.
    EXPECT_TRUE(testing::ConfereComArquivo(dados, "boletos/store", "remessa_bradesco400.rem"));
}

}  // namespace
}  // namespace banking
