// The general order editor's row rules over its memory tables: new-row defaults, the checks
// before a row is posted, the installments from a plan and the save's payment check.
#include "serviceorders/general/store/regras_ficha_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::db::MemoryTable;
namespace m = mensagens_ficha_os_geral;

// Dereferences the parse result without checking it, so each literal passed here has to be a
// number that Currency::Parse accepts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The time of day is deliberately not midnight: due dates must come out cut to 00:00, while the
// card's HR_EMISSAO must keep 14:30:15.
const QDateTime kAgora(QDate(2026, 4, 6), QTime(14, 30, 15));

// Holds one set of memory tables per test, loaded from a new draft before the test body runs. A
// test that needs existing rows fills its own draft and calls Carregar again, then drives the
// rules on the same tables and reads the results back from them.
class RegrasFichaOSGeralTest : public ::testing::Test {
protected:
    void SetUp() override { Carregar(NovoRascunhoOSGeral(45000)); }
    void Carregar(const TRascunhoOSGeral& o) { CarregarCachesOSGeral(o, Caches()); }
    // The tables share one type, so the compiler cannot notice two of them swapped; the order here
    // has to follow the fields of TCachesOSGeral.
    TCachesOSGeral Caches() {
        return {cabecalho_,  produtos_, servicos_, objetos_,
                duplicatas_, cartoes_,  cheques_,  deslocamentos_};
    }
    // The default maximum of 0 makes a positive product discount exceed the limit, so a test that
    // wants a discount accepted passes its own maximum. The amount is captured by value because
    // the returned object calls the function after this helper has ended.
    TRegrasFichaOSGeral Regras(int ordem = 0, const char* maximo = "0") {
        const Currency m = M(maximo);
        return TRegrasFichaOSGeral(
            ordem, [m] { return m; }, [] { return kAgora; });
    }
    // Turns a check into a comparable text: the message of the DbError raised, or "(aceito)" when
    // nothing was thrown. An exception of another type is not caught here and fails the test.
    static QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(aceito)");
    }
    // A null cell converts to a default Currency, which equals zero. Where null and zero must be
    // told apart, the tests ask isNull() on the cell instead.
    static Currency Moeda(const MemoryTable& t, const char* c) {
        const QVariant v = t.Value(QString::fromLatin1(c));
        return v.value<Currency>();
    }
    MemoryTable cabecalho_, produtos_, servicos_, objetos_, duplicatas_, cartoes_, cheques_,
        deslocamentos_;
};

TEST_F(RegrasFichaOSGeralTest, NewRowsGetTheirDefaultsAndNextKeys) {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(45000);
    o.Codigo = 12;
    // The higher key comes first, so the expected 4 can be neither the key of the last row nor the
    // number of rows.
    o.Duplicatas = {TDuplicataOSGeral(), TDuplicataOSGeral()};
    o.Duplicatas[0].Codigo = 4;
    o.Duplicatas[1].Codigo = 2;
    o.Cartoes = {TCartaoOSGeral()};
    o.Cartoes[0].Codigo = 7;
    Carregar(o);
    TRegrasFichaOSGeral r = Regras(12);
    // Reads the keys from the tables, so it has to follow Carregar. The cheque table is empty and
    // leaves its counter at 0.
    r.DefinirUltimasChaves(duplicatas_, cartoes_, cheques_);
    EXPECT_EQ(r.UltimaDuplicata(), 4);
    EXPECT_EQ(r.UltimoCartao(), 7);
    EXPECT_EQ(r.UltimoCheque(), 0);

    produtos_.Insert();
    r.NovoProduto(produtos_, 3);
    EXPECT_EQ(produtos_.Value("ID_OSGERAL").toInt(), 12);
    EXPECT_EQ(Moeda(produtos_, "QUANTIDADE"), M("1"));
    EXPECT_EQ(Moeda(produtos_, "VL_UNITARIO"), M("0"));
    EXPECT_EQ(produtos_.Value("ID_USUARIO").toInt(), 3);
    EXPECT_EQ(produtos_.Value("TIPO_DESCONTO").toString(), "V");
    EXPECT_EQ(Moeda(produtos_, "TAXA_DESCONTO"), M("0"));

    servicos_.Insert();
    r.NovoServico(servicos_, 3);
    EXPECT_EQ(Moeda(servicos_, "QUANTIDADE"), M("1"));
    EXPECT_EQ(servicos_.Value("ID_USUARIO").toInt(), 3);

    // Thirty days after 6 April is 6 May: 24 days reach the 30th and 6 more go into May.
    const QDateTime em30(QDate(2026, 5, 6), QTime(0, 0));
    // Two rounds show the counter moving on with each new row: the highest loaded key is 4, so the
    // rows get 5 and then 6.
    for (int esperado : {5, 6}) {
        duplicatas_.Insert();
        r.NovaDuplicata(duplicatas_);
        EXPECT_EQ(duplicatas_.Value("ID_DUPLICATA").toInt(), esperado);
        EXPECT_EQ(duplicatas_.Value("AGRUPA").toString(), "N");
        EXPECT_EQ(duplicatas_.Value("AVISTA").toString(), "N");
        EXPECT_EQ(duplicatas_.Value("SITUACAO").toString(), "A");
        EXPECT_EQ(duplicatas_.Value("DT_VENCIMENTO").toDateTime(), em30);
        duplicatas_.Post();
    }
    // A card row splits the clock's reading in two: DT_EMISSAO gets the date at midnight and
    // HR_EMISSAO the time.
    cartoes_.Insert();
    r.NovoCartao(cartoes_);
    EXPECT_EQ(cartoes_.Value("ID_PARCELA").toInt(), 8);
    EXPECT_EQ(cartoes_.Value("DT_EMISSAO").toDateTime(), QDateTime(kAgora.date(), QTime(0, 0)));
    EXPECT_EQ(cartoes_.Value("DT_VENCIMENTO").toDateTime(), em30);
    EXPECT_EQ(cartoes_.Value("HR_EMISSAO").toTime(), kAgora.time());
    EXPECT_EQ(Moeda(cartoes_, "VL_PARCELA"), M("0.01"));
    EXPECT_EQ(Moeda(cartoes_, "VL_BASE_COMISSAO"), M("0.01"));
    cheques_.Insert();
    r.NovoCheque(cheques_);
    EXPECT_EQ(cheques_.Value("ID_PARCELA").toInt(), 1);
    EXPECT_EQ(cheques_.Value("CHR_DTVENCIMENTO").toDateTime(), em30);
    // The starting value of one cent is also the smallest that ValorChequeAceito is shown to take,
    // so an untouched new cheque already satisfies that rule.
    EXPECT_EQ(Moeda(cheques_, "CHR_VALOR"), M("0.01"));
    deslocamentos_.Insert();
    r.NovoDeslocamento(deslocamentos_);
    EXPECT_EQ(deslocamentos_.Value("ID_OSGERAL").toInt(), 12);
    // The end reading starts as null rather than 0. ConferirDeslocamento refuses both in the same
    // way once the leg has an end date.
    EXPECT_TRUE(deslocamentos_.Value("KM_FIM").isNull());
}

// Each case types one product line and runs the check against its own maximum percentage. With
// type V the rate is an amount: 10 off 1 x 100 is exactly 10% and passes a maximum of 10, while
// 10.01 does not. With type P it is a percentage of the gross: 10 on 2 x 50 takes 10 off and
// leaves 90. The last two cases pass the limit but end with a total of 0, which is refused with
// the other message.
TEST_F(RegrasFichaOSGeralTest, ProductLineDiscountLimitAndNetValue) {
    const struct {
        const char *maximo, *tipo, *quantidade, *unitario, *taxa;
        const char* mensagem;  // empty: accepted
        const char *desconto, *total;
    } casos[] = {
        {"0", "V", "1", "100", "0.01", "O valor do desconto ultrapassa o limite do operador.", "",
         ""},
        {"10", "V", "1", "100", "10", "", "10", "90"},
        {"10", "V", "1", "100", "10.01", "O valor do desconto ultrapassa o limite do operador.", "",
         ""},
        {"10", "P", "2", "50", "10", "", "10", "90"},
        {"10", "P", "2", "50", "10.5", "O valor do desconto ultrapassa o limite do operador.", "",
         ""},
        {"0", "V", "2", "7.5", "0", "", "0", "15"},
        {"100", "V", "1", "100", "100", "Informe um valor total válido para o produto.", "", ""},
        {"0", "V", "0", "100", "0", "Informe um valor total válido para o produto.", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.maximo << ' ' << c.tipo << ' ' << c.taxa);
        produtos_.Insert();
        // Built anew for each case because the maximum discount is fixed when the rules object is
        // created.
        const TRegrasFichaOSGeral r = Regras(0, c.maximo);
        // The defaults go in first and the case's values overwrite them, the order in which an
        // operator would fill the row.
        r.NovoProduto(produtos_, 3);
        produtos_.SetValue("TIPO_DESCONTO", QString::fromLatin1(c.tipo));
        produtos_.SetValue("QUANTIDADE", QVariant::fromValue(M(c.quantidade)));
        produtos_.SetValue("VL_UNITARIO", QVariant::fromValue(M(c.unitario)));
        produtos_.SetValue("TAXA_DESCONTO", QVariant::fromValue(M(c.taxa)));
        const QString msg = Mensagem([&] { r.ConferirProduto(produtos_); });
        // Looks at the first character, so an empty text selects the accepted branch.
        if (*c.mensagem) {
            EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
            // A null total shows that the refusal came before anything was written to the row; a
            // total of 0 would mean the calculation had already been stored.
            EXPECT_TRUE(produtos_.Value("VL_TOTAL").isNull()) << "the row is left as it was";
            EXPECT_EQ(produtos_.State(), MemoryTable::RowState::Insert);
        } else {
            EXPECT_EQ(msg, "(aceito)");
            EXPECT_EQ(Moeda(produtos_, "VL_DESCONTO"), M(c.desconto));
            EXPECT_EQ(Moeda(produtos_, "VL_TOTAL"), M(c.total));
        }
        // Drops the inserted row, accepted or not, so the next case starts from a fresh one.
        produtos_.Cancel();
    }
}

// Covers the service total, 1.5 x 80 = 120, then how the billing check derives SITUACAO. A row
// marked AVISTA becomes L with or without a receivable. One not so marked goes back to A when
// ID_RECEBER is 0 and keeps its value when it is linked, as with 55. AVISTA together with AGRUPA
// is refused.
TEST_F(RegrasFichaOSGeralTest, ServiceAndBillingRows) {
    servicos_.Insert();
    servicos_.SetValue("QUANTIDADE", QVariant::fromValue(M("1.5")));
    servicos_.SetValue("VL_UNITARIO", QVariant::fromValue(M("80")));
    TRegrasFichaOSGeral::ConferirServico(servicos_);
    EXPECT_EQ(Moeda(servicos_, "VL_TOTAL"), M("120"));

    const struct {
        const char *aVista, *agrupa;
        qint64 receber;
        // The value set before the check differs from the expected one wherever the check must
        // change it, so a check that did nothing would fail those cases.
        const char* situacaoAntes;
        const char* mensagem;
        const char* situacao;
    } casos[] = {
        {"N", "S", 0, "L", "", "A"},
        {"N", "N", 55, "L", "", "L"},  // linked to its receivable: left alone
        {"S", "N", 0, "A", "", "L"},
        {"S", "N", 55, "A", "", "L"},
        {"S", "S", 0, "A", "Parcela marcada como à vista não pode ser agrupada.", "A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aVista << c.agrupa << c.receber);
        duplicatas_.Insert();
        duplicatas_.SetValue("AVISTA", QString::fromLatin1(c.aVista));
        duplicatas_.SetValue("AGRUPA", QString::fromLatin1(c.agrupa));
        duplicatas_.SetValue("ID_RECEBER", c.receber);
        duplicatas_.SetValue("SITUACAO", QString::fromLatin1(c.situacaoAntes));
        const QString msg = Mensagem([&] { TRegrasFichaOSGeral::ConferirDuplicata(duplicatas_); });
        EXPECT_EQ(msg, *c.mensagem ? QString::fromUtf8(c.mensagem) : QStringLiteral("(aceito)"));
        EXPECT_EQ(duplicatas_.Value("SITUACAO").toString(), QString::fromLatin1(c.situacao));
        duplicatas_.Cancel();
    }
    // Zero is outside the accepted range and one cent is inside, which pins the limit from both
    // sides.
    EXPECT_FALSE(TRegrasFichaOSGeral::ValorChequeAceito(M("0")));
    EXPECT_FALSE(TRegrasFichaOSGeral::ValorChequeAceito(M("-1")));
    EXPECT_TRUE(TRegrasFichaOSGeral::ValorChequeAceito(M("0.01")));
}

// A leg counts as closed once it has a final reading. The refusals cover an end before the start,
// an end without a reading, and a reading below the first one, which is refused even when no end
// was typed.
TEST_F(RegrasFichaOSGeralTest, TravelLegs) {
    const QDateTime inicio(QDate(2026, 4, 6), QTime(8, 0));
    // The last three columns are what the row must hold after an accepted check; in the refused
    // cases they stay empty and are not read. TEMPO_OS counts whole hours, cut down: one
    // millisecond short of three hours gives 2 and exactly three gives 3. Without an end the clock
    // supplies it, and 8:00 to 14:30:15 gives 6.
    const struct {
        const char* nome;
        QVariant fim;
        QVariant kmInicio, kmFim;
        const char* mensagem;
        QVariant fimDepois, percorrida, tempo;
    } casos[] = {
        {"end before start",
         inicio.addMSecs(-1),
         10,
         20,
         "Data final menor que data inicial.",
         {},
         {},
         {}},
        {"end set, km 0",
         inicio.addSecs(3600),
         10,
         0,
         "Informe a quilometragem final.",
         {},
         {},
         {}},
        {"end set, km null",
         inicio.addSecs(3600),
         10,
         QVariant(),
         "Informe a quilometragem final.",
         {},
         {},
         {}},
        {"km below start",
         inicio.addSecs(3600),
         30,
         20,
         "Quilometragem final menor que a inicial.",
         {},
         {},
         {}},
        {"km below start, no end",
         QVariant(),
         30,
         20,
         "Quilometragem final menor que a inicial.",
         {},
         {},
         {}},
        {"open leg", QVariant(), 10, 0, "", QVariant(), QVariant(), QVariant()},
        {"closed", inicio.addMSecs(3 * 3600000 - 1), 10, 25, "", inicio.addMSecs(3 * 3600000 - 1),
         15, 2},
        {"closed at exactly three hours", inicio.addSecs(3 * 3600), 10, 10, "",
         inicio.addSecs(3 * 3600), 0, 3},
        {"closed without an end takes now", QVariant(), 10, 12, "", kAgora, 2, 6},
    };
    // One object serves all cases, since the check is const and the clock is fixed.
    const TRegrasFichaOSGeral r = Regras();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        deslocamentos_.Insert();
        deslocamentos_.SetValue("DT_INICIO", inicio);
        deslocamentos_.SetValue("DT_FIM", c.fim);
        deslocamentos_.SetValue("KM_INICIO", c.kmInicio);
        deslocamentos_.SetValue("KM_FIM", c.kmFim);
        const QString msg = Mensagem([&] { r.ConferirDeslocamento(deslocamentos_); });
        if (*c.mensagem) {
            EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_EQ(msg, "(aceito)");
            // For the open leg both sides are null and convert to invalid date-times, which
            // compare equal.
            EXPECT_EQ(deslocamentos_.Value("DT_FIM").toDateTime(), c.fimDepois.toDateTime());
            for (const auto& [campo, valor] :
                 {std::pair{"PERCORRIDA", c.percorrida}, std::pair{"TEMPO_OS", c.tempo}}) {
                const QVariant v = deslocamentos_.Value(QString::fromLatin1(campo));
                // toInt() reads null as 0, so null needs its own test. Otherwise an open leg, with
                // no distance, would look the same as the closed leg that covered 0 km.
                if (valor.isNull())
                    EXPECT_TRUE(v.isNull()) << campo;
                else
                    EXPECT_EQ(v.toInt(), valor.toInt()) << campo;
            }
        }
        deslocamentos_.Cancel();
    }
}

// The order is worth 60 + 40 = 100 and starts with a billing row, a card row and a cheque. Three
// refused calls must leave the rows alone; then plan 8 replaces the billing and card rows, and
// clearing removes the new ones.
TEST_F(RegrasFichaOSGeralTest, InstallmentsFromAPlanReplaceBillingAndCards) {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(45000);
    o.Codigo = 1234;
    o.Tecnico = 3;
    TProdutoOSGeral p;
    p.Codigo = 100;
    p.Total = M("60");
    TServicoOSGeral s;
    s.Codigo = 102;
    s.Total = M("40");
    o.Produtos = {p};
    o.Servicos = {s};
    o.Duplicatas = {TDuplicataOSGeral()};
    // Key 9 makes the new installments start at 10: the deleted row's key is not given out again.
    o.Duplicatas[0].Codigo = 9;
    o.Cartoes = {TCartaoOSGeral()};
    o.Cartoes[0].Codigo = 1;
    TChequeOSGeral q;
    q.Codigo = 1;
    o.Cheques = {q};
    Carregar(o);
    MemoryTable planos;
    // Sets only the name and type of a column, which is all these plan rows need.
    const auto campo = [](const char* nome, platform::db::FieldType tipo) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        return f;
    };
    const auto inteiro = platform::db::FieldType::Integer;
    const auto texto = platform::db::FieldType::VarChar;
    // The cells of each row follow the order of the columns above them. Plan 9 has 0 installments,
    // a count the total cannot be split into.
    planos.CopyFrom({campo("PRC_IDPARCELAMENTO", inteiro), campo("PRC_QUANTPARCELAS", inteiro),
                     campo("PRC_INTERVALO", inteiro), campo("PRC_PRIMEIRAAVISTA", texto),
                     campo("PRC_DIFERENCA1PARCELA", texto)},
                    {{7, 3, 30, "N", "S"}, {8, 2, 30, "S", "N"}, {9, 0, 30, "N", "S"}});
    TRegrasFichaOSGeral r = Regras(1234);
    r.DefinirUltimasChaves(duplicatas_, cartoes_, cheques_);

    // A text of blanks only is treated like no plan at all, not as an unknown code.
    EXPECT_EQ(Mensagem([&] {
                  r.GerarDuplicatas(QStringLiteral("  "), planos, cabecalho_, produtos_, servicos_,
                                    duplicatas_, cartoes_);
              }),
              m::kInformeParcelamento);
    EXPECT_EQ(Mensagem([&] {
                  r.GerarDuplicatas(QStringLiteral("77"), planos, cabecalho_, produtos_, servicos_,
                                    duplicatas_, cartoes_);
              }),
              m::kParcelamentoNaoEncontrado);
    // The plan exists but its installment count is unusable. That raises an argument error instead
    // of a DbError, so the Mensagem helper would not catch it.
    EXPECT_THROW(r.GerarDuplicatas(QStringLiteral("9"), planos, cabecalho_, produtos_, servicos_,
                                   duplicatas_, cartoes_),
                 framework::EArgumentException);
    // These counts must be taken before the successful call below, because they prove that the
    // plan is checked before the old installments are deleted.
    EXPECT_EQ(duplicatas_.RecordCount(), 1) << "nothing changed by a refusal";
    EXPECT_EQ(cartoes_.RecordCount(), 1);

    r.GerarDuplicatas(QStringLiteral("8"), planos, cabecalho_, produtos_, servicos_, duplicatas_,
                      cartoes_);
    EXPECT_EQ(cartoes_.RecordCount(), 0);
    EXPECT_EQ(cheques_.RecordCount(), 1) << "cheques stay";
    // The table was browsing, so GerarDuplicatas opened the edit itself and left it open for the
    // caller to post.
    EXPECT_EQ(cabecalho_.State(), MemoryTable::RowState::Edit);
    // Asserted rather than expected, since the loop below moves to rows 0 and 1 and reads them.
    ASSERT_EQ(duplicatas_.RecordCount(), 2);
    // Plan 8 has two installments 30 days apart with the first one paid at once, so 100 becomes 50
    // today, already L, and 50 on 6 May, still A. The document number is OS, the order's code
    // padded to nine digits, a slash and the row's key.
    const struct {
        int id;
        const char *numero, *aVista, *situacao, *valor;
        QDate vencimento;
    } esperadas[] = {{10, "OS000001234/10", "S", "L", "50", QDate(2026, 4, 6)},
                     {11, "OS000001234/11", "N", "A", "50", QDate(2026, 5, 6)}};
    for (int i = 0; i < 2; ++i) {
        duplicatas_.MoveTo(i);
        const auto& e = esperadas[i];
        EXPECT_EQ(duplicatas_.Value("ID_DUPLICATA").toInt(), e.id);
        EXPECT_EQ(duplicatas_.Value("NUMERO_DOCUMENTO").toString(), e.numero);
        EXPECT_EQ(duplicatas_.Value("AVISTA").toString(), e.aVista);
        EXPECT_EQ(duplicatas_.Value("SITUACAO").toString(), e.situacao);
        EXPECT_EQ(Moeda(duplicatas_, "VALOR"), M(e.valor));
        EXPECT_EQ(Moeda(duplicatas_, "VALOR_BASE_COMISSAO"), M(e.valor));
        EXPECT_EQ(duplicatas_.Value("ID_PARCELAMENTO").toInt(), 8);
        // Technician 3 comes from the order's head, not from a parameter of the call.
        EXPECT_EQ(duplicatas_.Value("ID_USUARIO").toInt(), 3);
        EXPECT_EQ(duplicatas_.Value("DT_VENCIMENTO").toDateTime().date(), e.vencimento);
        EXPECT_EQ(duplicatas_.State(), MemoryTable::RowState::Browse);
    }

    // Closes the edit left open by GerarDuplicatas before a new one is started to give the head a
    // plan that clearing can remove.
    cabecalho_.Post();
    cabecalho_.Edit();
    cabecalho_.SetValue("ID_PARCELAMENTO", 8);
    cabecalho_.Post();
    TRegrasFichaOSGeral::LimparDuplicatas(cabecalho_, duplicatas_, cartoes_);
    EXPECT_EQ(duplicatas_.RecordCount(), 0);
    EXPECT_TRUE(cabecalho_.Value("ID_PARCELAMENTO").isNull());
    EXPECT_EQ(cheques_.RecordCount(), 1);
}

// Products and services come to 70 + 30 = 100, and billing and card to 50 + 30 = 80, so only a
// cheque of 20 balances the order. 19.99 and 20.01 are both refused, which shows that a surplus
// counts as a difference too; with APrazo N the same 19.99 passes.
TEST_F(RegrasFichaOSGeralTest, ThePaymentsMustMatchTheTotalOnlyOnCredit) {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(45000);
    TProdutoOSGeral p;
    p.Total = M("70");
    TServicoOSGeral s;
    s.Total = M("30");
    o.Produtos = {p};
    o.Servicos = {s};
    TDuplicataOSGeral d;
    d.Valor = M("50");
    TCartaoOSGeral c;
    c.Valor = M("30");
    TChequeOSGeral q;
    q.Valor = M("19.99");
    o.Duplicatas = {d};
    o.Cartoes = {c};
    o.Cheques = {q};
    const struct {
        const char* aPrazo;
        const char* cheque;
        bool recusa;
    } casos[] = {
        {"S", "19.99", true}, {"N", "19.99", false}, {"S", "20", false}, {"S", "20.01", true}};
    // The one draft is reused and only its credit flag and cheque value change. The check reads
    // the draft itself, so no table has to be loaded again.
    for (const auto& k : casos) {
        o.APrazo = QString::fromLatin1(k.aPrazo);
        o.Cheques[0].Valor = M(k.cheque);
        const QString msg = Mensagem([&] { TRegrasFichaOSGeral::ConferirCobrancas(o); });
        EXPECT_EQ(msg, k.recusa ? m::kDiferencaCobrancas : QStringLiteral("(aceito)"))
            << k.aPrazo << ' ' << k.cheque;
    }
}

}  // namespace
}  // namespace serviceorders
