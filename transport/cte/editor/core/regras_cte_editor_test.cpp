// The CT-e editor's rules without a window: the coded drop-downs, what each choice enables,
// requires and clears, the CFOP type of a purpose, the key check, the required-fields text, the
// value checks and the order of the save.
#include "transport/cte/editor/core/regras_cte_editor.h"

#include "transport/cte/editor/core/colunas_cte_editor.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>

#include <QHash>

namespace transport {
namespace {

using platform::base::Currency;

// Dereferences without a test, so pass only literals that Parse accepts, with a comma for decimals
// as in "1,5".
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// A field left out of the map comes back as an invalid QVariant, which the rules read as 9. Each
// test can therefore list just the fields it cares about; the required list still holds ID_CFOP.
TEstadoTelaCTe Estado(const QHash<QString, QVariant>& valores) {
    return EstadoTelaCTe([&](const QString& c) { return valores.value(c); });
}

// Dates and times follow the same table, so one set of cases drives both. Type 9 stands beside 0
// to 4 to cover the fallback code.
TEST(RegrasCTeEditor, DeliveryDateAndTimeKindsEnableRequireAndLabelTheirFields) {
    struct Caso {
        int tipo;
        bool inicio, fim;
        const char* rotulo;
    };
    for (const Caso& c : {Caso{0, false, false, "*Data"}, Caso{1, true, false, "*Data"},
                          Caso{2, true, false, "*Data"}, Caso{3, true, false, "*Data"},
                          Caso{4, true, true, "*Inicio"}, Caso{9, false, false, "*Data"}}) {
        // The date type goes in as an integer and the time type below as text, so the two halves
        // also cover both ways a code may be stored.
        const TEstadoTelaCTe d = Estado({{"ID_ENTREGA_TIPO_DATA", c.tipo}});
        EXPECT_EQ(d.DataInicioHabilitada, c.inicio) << c.tipo;
        EXPECT_EQ(d.DataFimHabilitada, c.fim) << c.tipo;
        EXPECT_EQ(d.RotuloDataInicio, QString::fromLatin1(c.rotulo)) << c.tipo;
        // Required must equal enabled in every case, which catches a field demanded while it is
        // locked.
        EXPECT_EQ(d.Obrigatorios.contains("ENTREGA_DATA_INICIO"), c.inicio) << c.tipo;
        EXPECT_EQ(d.Obrigatorios.contains("ENTREGA_DATA_FINAL"), c.fim) << c.tipo;
        const TEstadoTelaCTe h = Estado({{"ID_ENTREGA_TIPO_HORA", QString::number(c.tipo)}});
        EXPECT_EQ(h.HoraInicioHabilitada, c.inicio) << c.tipo;
        EXPECT_EQ(h.HoraFimHabilitada, c.fim) << c.tipo;
        // The label is worked out here because the table's column holds the date wording; the two
        // differ except for the period, where both read "*Inicio".
        EXPECT_EQ(h.RotuloHoraInicio, c.tipo == 4 ? QString("*Inicio") : QString("*Hora"));
        EXPECT_EQ(h.Obrigatorios.contains("ENTREGA_HORA_INICIO"), c.inicio) << c.tipo;
        EXPECT_EQ(h.Obrigatorios.contains("ENTREGA_HORA_FINAL"), c.fim) << c.tipo;
    }
    // A code that does not convert reads as 9: nothing enabled.
    EXPECT_FALSE(Estado({{"ID_ENTREGA_TIPO_DATA", "x"}}).DataInicioHabilitada);
}

// Runs the same fields through two opposite headers. The first enables every party and the second
// disables them, so a flag wired to the wrong field would show up in one of the two.
TEST(RegrasCTeEditor, PartiesFollowTheirTypes) {
    // Note the taker's code: 4 enables its field, while 0 enables the parties.
    const TEstadoTelaCTe com = Estado({{"ID_TOMADOR_TIPO", 4},
                                       {"ID_REMETENTE_TIPO", 0},
                                       {"ID_EXPEDIDOR_TIPO", 0},
                                       {"ID_RECEBEDOR_TIPO", 0},
                                       {"ID_DESTINATARIO_TIPO", 0},
                                       {"RECEBEDOR_RETIRA", "S"},
                                       {"ENTREGA_DESTINATARIO_OUTRO", "S"}});
    EXPECT_TRUE(com.TomadorOutrosHabilitado);
    EXPECT_TRUE(com.RemetenteHabilitado);
    EXPECT_TRUE(com.DocumentosVisiveis);
    EXPECT_TRUE(com.ExpedidorHabilitado);
    EXPECT_TRUE(com.RecebedorHabilitado);
    EXPECT_TRUE(com.DestinatarioHabilitado);
    EXPECT_TRUE(com.RecebedorDetalhesHabilitado);
    EXPECT_TRUE(com.EntregaOutroHabilitado);
    EXPECT_TRUE(com.EntregaOutroDetalhesVisivel);
    for (const char* c : {"ID_CFOP", "ID_TOMADOR_OUTROS", "ID_REMETENTE", "ID_EXPEDIDOR",
                          "ID_RECEBEDOR", "ID_DESTINATARIO", "RECEBEDOR_DETALHES"})
        EXPECT_TRUE(com.Obrigatorios.contains(QString::fromLatin1(c))) << c;

    // ENTREGA_DESTINATARIO_OUTRO stays "S" although the recipient is off, which proves that the
    // stored flag alone does not show the details.
    const TEstadoTelaCTe sem = Estado({{"ID_TOMADOR_TIPO", 0},
                                       {"ID_REMETENTE_TIPO", 1},
                                       {"ID_EXPEDIDOR_TIPO", 1},
                                       {"ID_RECEBEDOR_TIPO", 1},
                                       {"ID_DESTINATARIO_TIPO", 1},
                                       {"RECEBEDOR_RETIRA", "N"},
                                       {"ENTREGA_DESTINATARIO_OUTRO", "S"}});
    EXPECT_FALSE(sem.TomadorOutrosHabilitado);
    EXPECT_FALSE(sem.RemetenteHabilitado);
    EXPECT_FALSE(sem.DocumentosVisiveis);
    EXPECT_FALSE(sem.ExpedidorHabilitado);
    EXPECT_FALSE(sem.RecebedorHabilitado);
    EXPECT_FALSE(sem.DestinatarioHabilitado);
    EXPECT_FALSE(sem.RecebedorDetalhesHabilitado);
    // The other delivery place needs a recipient; its details show only when it is chosen.
    EXPECT_FALSE(sem.EntregaOutroHabilitado);
    EXPECT_FALSE(sem.EntregaOutroDetalhesVisivel);
    // Compares the whole list, so an extra required field fails too; a set of contains checks
    // would miss it.
    EXPECT_EQ(sem.Obrigatorios, QStringList{"ID_CFOP"});
    // The reverse of the case above: the recipient is present but the other place is not chosen,
    // so the details remain hidden.
    EXPECT_FALSE(Estado({{"ID_DESTINATARIO_TIPO", 0}, {"ENTREGA_DESTINATARIO_OUTRO", "N"}})
                     .EntregaOutroDetalhesVisivel);
}

// The purpose loop checks the three pages against each code, so it also proves that at most one of
// them is on. Purpose 0 shows none.
TEST(RegrasCTeEditor, PurposeServiceTypeAndModelChooseThePages) {
    for (int f = 0; f <= 3; ++f) {
        const TEstadoTelaCTe e = Estado({{"ID_FINALIDADE_EMISSAO", f}});
        // The flag covers purposes 1 to 3, wider than the complementary page, which belongs to
        // purpose 1 alone.
        EXPECT_EQ(e.ChaveComplementarHabilitada, f >= 1) << f;
        EXPECT_EQ(e.PaginaComplementar, f == 1) << f;
        EXPECT_EQ(e.PaginaAnulacao, f == 2) << f;
        EXPECT_EQ(e.PaginaSubstituicao, f == 3) << f;
    }
    // Each pair takes the one code that turns the page on and a neighbour that does not, since the
    // rule is an equality and not a range.
    EXPECT_TRUE(Estado({{"ID_TIPO_SERVICO", 1}}).PaginaSubcontratacao);
    EXPECT_FALSE(Estado({{"ID_TIPO_SERVICO", 2}}).PaginaSubcontratacao);
    EXPECT_TRUE(Estado({{"ID_MODELO", 1}}).ServicoOSVisivel);
    EXPECT_FALSE(Estado({{"ID_MODELO", 0}}).ServicoOSVisivel);
}

TEST(RegrasCTeEditor, ClearingByPurposeServiceTypeAndParties) {
    // List equality depends on order, so these literals repeat the order in which the rules join
    // the groups: complement, substitution, annulment.
    const QStringList substituicao = {"CHAVE_CTE_SUBSTITUICAO", "CHAVE_CTE_SUBSTITUICAO_EMITIDO",
                                      "CHAVE_CTE_SUBSTITUICAO_NFE",
                                      "CHAVE_CTE_SUBSTITUICAO_ANULADO"};
    const QStringList anulacao = {"CHAVE_CTE_ANULACAO", "CHAVE_CTE_ANULACAO_DATA_EMISSAO"};
    // From 3 to 0: every substitution key goes, with the complement and the annulment.
    EXPECT_EQ(CamposLimposPorFinalidadeCTe(0),
              QStringList{"CHAVE_CTE_COMPLEMENTAR"} + substituicao + anulacao);
    // From 2 to 1: the complement key stays, the annulment key and date go.
    EXPECT_EQ(CamposLimposPorFinalidadeCTe(1), substituicao + anulacao);
    // Already implied by the equality above, but it names the rule that matters: purpose 1 must
    // not clear its own key.
    EXPECT_FALSE(CamposLimposPorFinalidadeCTe(1).contains("CHAVE_CTE_COMPLEMENTAR"));
    EXPECT_EQ(CamposLimposPorFinalidadeCTe(2),
              QStringList{"CHAVE_CTE_COMPLEMENTAR"} + substituicao);
    EXPECT_EQ(CamposLimposPorFinalidadeCTe(3), QStringList{"CHAVE_CTE_COMPLEMENTAR"} + anulacao);
    // 9 is what CodigoCTe gives for a missing purpose; nothing may be erased on that basis.
    EXPECT_TRUE(CamposLimposPorFinalidadeCTe(9).isEmpty());

    EXPECT_TRUE(CamposLimposPorTipoServicoCTe(1).isEmpty());
    // A type other than 1 clears the whole group of five; the next line checks one member by name
    // with another type.
    EXPECT_EQ(CamposLimposPorTipoServicoCTe(0).size(), 5);
    EXPECT_TRUE(CamposLimposPorTipoServicoCTe(4).contains("SUBCONTRATACAO_CHAVE"));

    // The four parties are tried one by one because the rule builds each type name from the party
    // name. Code 0 on the receiver then shows that "with" clears nothing.
    EXPECT_EQ(CamposLimposPorTipoParteCTe("ID_RECEBEDOR_TIPO", 1), QStringList{"ID_RECEBEDOR"});
    EXPECT_EQ(CamposLimposPorTipoParteCTe("ID_REMETENTE_TIPO", 1), QStringList{"ID_REMETENTE"});
    EXPECT_EQ(CamposLimposPorTipoParteCTe("ID_EXPEDIDOR_TIPO", 1), QStringList{"ID_EXPEDIDOR"});
    EXPECT_EQ(CamposLimposPorTipoParteCTe("ID_DESTINATARIO_TIPO", 1),
              QStringList{"ID_DESTINATARIO"});
    EXPECT_TRUE(CamposLimposPorTipoParteCTe("ID_RECEBEDOR_TIPO", 0).isEmpty());
    // The taker is reversed: codes 0 to 3 clear the separate taker and 4 keeps it.
    for (int t = 0; t <= 3; ++t)
        EXPECT_EQ(CamposLimposPorTipoParteCTe("ID_TOMADOR_TIPO", t),
                  QStringList{"ID_TOMADOR_OUTROS"});
    EXPECT_TRUE(CamposLimposPorTipoParteCTe("ID_TOMADOR_TIPO", 4).isEmpty());

    // The parentheses around the list are needed because the macro would otherwise split it at the
    // comma between the braces.
    EXPECT_EQ(CamposLimposPorTipoEntregaCTe("ID_ENTREGA_TIPO_DATA"),
              (QStringList{"ENTREGA_DATA_INICIO", "ENTREGA_DATA_FINAL"}));
    EXPECT_EQ(CamposLimposPorTipoEntregaCTe("ID_ENTREGA_TIPO_HORA"),
              (QStringList{"ENTREGA_HORA_INICIO", "ENTREGA_HORA_FINAL"}));
    // The three substitution alternatives exclude one another; the original key is apart.
    EXPECT_EQ(CamposLimposPorSubstituicaoCTe("CHAVE_CTE_SUBSTITUICAO_NFE"),
              (QStringList{"CHAVE_CTE_SUBSTITUICAO_EMITIDO", "CHAVE_CTE_SUBSTITUICAO_ANULADO"}));
    EXPECT_EQ(CamposLimposPorSubstituicaoCTe("CHAVE_CTE_SUBSTITUICAO_ANULADO"),
              (QStringList{"CHAVE_CTE_SUBSTITUICAO_EMITIDO", "CHAVE_CTE_SUBSTITUICAO_NFE"}));
    // The key outside the alternatives must not clear them when typed.
    EXPECT_TRUE(CamposLimposPorSubstituicaoCTe("CHAVE_CTE_SUBSTITUICAO").isEmpty());
    // Pins the two irregular names of the table, which no rule could derive from the state field.
    EXPECT_EQ(CidadeDoEstadoCTe("ID_UF_TERMINO_PRESTACAO"), "ID_IBGE_CIDADE_TERMINO_PRESTACA");
    EXPECT_EQ(CidadeDoEstadoCTe("ENTREGA_OUTROUF"), "ENTREGA_OUTRO_CIDADE_IBGE");
}

// Covers both directions: item text to stored code, then stored code to item text, including the
// answers that clear or keep the drop-down.
TEST(RegrasCTeEditor, CodedFieldsStoreTheirCodeAndShowTheirText) {
    EXPECT_EQ(CodigoDoItemCTe("ID_FINALIDADE_EMISSAO",
                              QString::fromUtf8("2 - CT-e de Anulação de Valores")),
              QVariant(2));
    // Fails with 4 if the situation were read at one character, so it guards the two-digit width.
    EXPECT_EQ(
        CodigoDoItemCTe("ID_SITUACAO_TRIBUTARIA", QString::fromUtf8("41 - ICMS não tributado")),
        QVariant(41));
    // An empty choice must store null and not 0, because 0 is a valid modal.
    EXPECT_TRUE(CodigoDoItemCTe("ID_MODAL", QString()).isNull());
    // The star reads the optional without a test, so these lines are for codes that must have an
    // answer; has_value is used where none is expected.
    EXPECT_EQ(*TextoDoCodigoCTe("ID_MODAL", 1), QString::fromUtf8("1 - Aéreo"));
    // The integer 0 must find "00", which works because the codes are compared as numbers.
    EXPECT_EQ(*TextoDoCodigoCTe("ID_SITUACAO_TRIBUTARIA", 0),
              QString::fromUtf8("00 - Tributação normal do ICMS"));
    // A stored service type 1 reads with its full name, unlike its item.
    EXPECT_EQ(*TextoDoCodigoCTe("ID_TIPO_SERVICO", 1), QString::fromUtf8("1 - SubContratação"));
    // Fixes the list spelling as it stands, so the list and the special answer for a stored 1 can
    // differ without either being changed by accident.
    EXPECT_TRUE(ItensTipoServicoCTe(0).contains(QString::fromUtf8("1 - SubContração")));
    // 9 or an empty value clears the drop-down; any other unknown code leaves its text.
    EXPECT_EQ(*TextoDoCodigoCTe("ID_TIPO_SERVICO", 9), QString());
    EXPECT_EQ(*TextoDoCodigoCTe("ID_TIPO_SERVICO", QVariant()), QString());
    // Payment stops at 2, so 7 has no item. The answer is nullopt and not an empty string, which
    // would clear the drop-down.
    EXPECT_FALSE(TextoDoCodigoCTe("ID_FORMA_PAGAMENTO", 7).has_value());
    // Model 1 offers the service types 5, 6 and 7 only.
    EXPECT_EQ(ItensTipoServicoCTe(1),
              (QStringList{"5 - Transporte de Pessoas", "6 - Transporte de Valores",
                           "7 - Excesso de Bagagem"}));
    // The same code under two models: 6 has an item for model 1 and none for model 0, so the model
    // argument must reach the lookup.
    EXPECT_EQ(*TextoDoCodigoCTe("ID_TIPO_SERVICO", 6, 1), "6 - Transporte de Valores");
    EXPECT_FALSE(TextoDoCodigoCTe("ID_TIPO_SERVICO", 6, 0).has_value());
    EXPECT_EQ(TextoListaCodificadaCTe(ItensUnidadeMedidaCTe(), 2), "2 - KG");
    // Both lists hold six items, so 8 is past the end and its own text comes back.
    EXPECT_EQ(TextoListaCodificadaCTe(ItensResponsavelSeguroCTe(), 8), "8");
}

TEST(RegrasCTeEditor, CFOPTypeOfEachPurpose) {
    EXPECT_EQ(TipoCFOPDaFinalidadeCTe(0), "S");
    EXPECT_EQ(TipoCFOPDaFinalidadeCTe(1), "S");
    EXPECT_EQ(TipoCFOPDaFinalidadeCTe(2), "E");
    EXPECT_EQ(TipoCFOPDaFinalidadeCTe(3), "S");
    // A negative index, as a drop-down without a choice gives, yields an empty type.
    EXPECT_EQ(TipoCFOPDaFinalidadeCTe(-1), "");
}

// Checks exact texts, line breaks included, because the user sees them as they are.
TEST(RegrasCTeEditor, KeyCheckAndRequiredText) {
    const QString erro = QString::fromUtf8(
        "A Chave de acesso digitada é inválida. Verifique se o número digitado contém ao menos 44 "
        "caracteres.");
    // Tests both sides of the limit: 43 fails, 44 passes, and 45 passes because the limit is a
    // minimum.
    EXPECT_EQ(ValidarChave(QString(43, '1')), erro);
    EXPECT_EQ(ValidarChave(QString(44, '1')), "");
    EXPECT_EQ(ValidarChave(QString(45, '1')), "");
    EXPECT_EQ(TextoCamposObrigatoriosCTe(kPreenchaObrigatoriosCTe, {"ID_CFOP"}),
              QString::fromUtf8("Preencha os campos obrigatórios.\r\nID_CFOP"));
    // Stars at either end and surrounding spaces disappear, and the order of the labels is kept.
    EXPECT_EQ(TextoCamposObrigatoriosCTe(kPreenchaObrigatoriosCTe, {" *Data ", "Série*"}),
              QString::fromUtf8("Preencha os campos obrigatórios.\r\nData\r\nSérie"));
    // With no labels even the prefix must vanish, so an empty text can mean that nothing is
    // missing.
    EXPECT_EQ(TextoCamposObrigatoriosCTe(kPreenchaObrigatoriosCTe, {}), "");
}

// One row per situation in the list, plus a null one. 60 has credit without reduction and 91 has
// reduction without credit, so the two flags cannot be swapped unnoticed.
TEST(RegrasCTeEditor, IcmsFieldsBySituation) {
    struct Caso {
        QVariant cst;
        bool base, reducao, credito;
    };
    for (const Caso& c :
         {Caso{0, true, false, false}, Caso{20, true, true, false}, Caso{40, false, false, false},
          Caso{41, false, false, false}, Caso{51, false, false, false}, Caso{60, true, false, true},
          Caso{90, true, true, true}, Caso{91, true, true, false}, Caso{99, false, false, false},
          Caso{QVariant(), true, false, false}}) {
        const TICMSHabilitadoCTe h = ICMSHabilitadoCTe(c.cst);
        EXPECT_EQ(h.BaseAliquotaValor, c.base) << c.cst.toString().toStdString();
        EXPECT_EQ(h.Reducao, c.reducao) << c.cst.toString().toStdString();
        EXPECT_EQ(h.Credito, c.credito) << c.cst.toString().toStdString();
    }
    EXPECT_EQ(CamposICMSZeradosCTe().size(), 5);
}

// First the warning, which lets the save go on, then the refusals. The record for the refusals
// starts valid apart from its TAF, and each step spoils one value at a time to isolate the check.
TEST(RegrasCTeEditor, ValueChecksOfTheSave) {
    QStringList avisos;
    const auto avisar = [&](const QString& t, const QString& m) { avisos << t + "|" + m; };
    TDadosValidacaoCTe d;
    d.TotalPrestacao = M("100");
    d.TotalReceber = M("90");
    // Returning normally is part of the test: differing totals warn but do not throw.
    ValidarValoresCTe(d, avisar);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], QString::fromUtf8("Valores do CT-e|O valor total da prestação de serviço "
                                           "difere do valor total a receber."));
    // Gives the message of the refusal, or an empty text when the values pass. The empty callback
    // also shows that a caller may do without warnings; an exception of another type would escape
    // and fail the test.
    const auto erro = [&](const TDadosValidacaoCTe& x) {
        try {
            ValidarValoresCTe(x, {});
        } catch (const platform::base::ERecusa& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TDadosValidacaoCTe os;
    os.Modelo = 1;
    os.InformouTAF = true;
    os.TAF = "12345";
    os.DescricaoServico = "PASSAGEIROS";
    os.Quantidade = M("3");
    EXPECT_EQ(erro(os), QString::fromUtf8("O TAF deve conter 12 dígitos."));
    os.TAF = "123456789012";
    EXPECT_EQ(erro(os), "");
    // Two spaces, not an empty text, so the trim is covered. The value is restored two lines
    // below, or the quantity check would never be reached.
    os.DescricaoServico = "  ";
    EXPECT_EQ(erro(os), QString::fromUtf8("Informe a descrição do serviço de transporte."));
    os.DescricaoServico = "PASSAGEIROS";
    // Zero is the edge of the rule, which asks for more than zero.
    os.Quantidade = Currency();
    EXPECT_EQ(erro(os), "Informe a quantidade de passageiros ou volumes.");
    // A null TAF runs none of the CT-e OS checks; neither does a CT-e.
    os.InformouTAF = false;
    EXPECT_EQ(erro(os), "");
    os.InformouTAF = true;
    // The quantity is still zero from above, so an empty result proves that the checks were
    // skipped, not that they passed.
    os.Modelo = 0;
    EXPECT_EQ(erro(os), "");
}

// Each callback adds a word to one list, so comparing that list checks the order and the number of
// calls together.
TEST(RegrasCTeEditor, SaveRunsItsStepsInOrder) {
    QStringList passos;
    // Captured by reference, so changing it later switches the preview on without building the
    // steps again.
    bool classificacao = false;
    TPassosGravacaoCTe p;
    p.ChecarObrigatorios = [&] { passos << "obrigatorios"; };
    // The totals differ on purpose: "aviso" must then appear after "valores" and before the flag
    // goes up.
    p.DadosValidacao = [&] {
        passos << "valores";
        TDadosValidacaoCTe d;
        d.TotalPrestacao = M("100");
        d.TotalReceber = M("90");
        return d;
    };
    p.Avisar = [&](const QString&, const QString&) { passos << "aviso"; };
    p.TemClassificacao = [&] { return classificacao; };
    p.Previa = [&] {
        passos << "previa";
        return std::pair{M("1,5"), M("2,5")};
    };
    // Writes the amounts into the trace, which shows both what reached the save and that PIS and
    // COFINS were not swapped.
    p.Gravar = [&](Currency pis, Currency cofins) {
        passos << "gravar " + pis.ToString(2) + " " + cofins.ToString(2);
    };
    p.Gravando = [&](bool sim) { passos << (sim ? "gravando" : "livre"); };
    ExecutarGravacaoCTe(p);
    // There is no "previa" here, and the save receives two zeros. In the second run "previa" falls
    // between the warning and the flag, and 1,5 and 2,5 arrive as "1,50" and "2,50".
    EXPECT_EQ(passos, (QStringList{"obrigatorios", "valores", "aviso", "gravando",
                                   "gravar 0,00 0,00", "livre"}));
    passos.clear();
    classificacao = true;
    ExecutarGravacaoCTe(p);
    EXPECT_EQ(passos, (QStringList{"obrigatorios", "valores", "aviso", "previa", "gravando",
                                   "gravar 1,50 2,50", "livre"}));
    // A refused save clears the flag; a failed check writes nothing.
    passos.clear();
    p.Gravar = [](Currency, Currency) { throw platform::db::DbError("falhou"); };
    // The type matters: the error must reach the caller as thrown, not wrapped in another.
    EXPECT_THROW(ExecutarGravacaoCTe(p), platform::db::DbError);
    // The last word proves the flag was lowered on the failure path.
    EXPECT_EQ(passos.last(), "livre");
    passos.clear();
    p.ChecarObrigatorios = [] { throw platform::db::DbError("falta"); };
    EXPECT_THROW(ExecutarGravacaoCTe(p), platform::db::DbError);
    // The first step threw before any other could record itself, so neither the value checks nor
    // the flag was reached.
    EXPECT_TRUE(passos.isEmpty());
}

// The helper returns the refusal message or an empty text, so a line names both the failing field
// and the reason.
TEST(RegrasCTeEditor, OwnDebitsAndNegativeValues) {
    const auto erro = [](const char* pis, const char* cofins) {
        try {
            LerDebitosProprios(QString::fromLatin1(pis), QString::fromLatin1(cofins));
        } catch (const platform::base::ERecusa& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // 0,005 is neither negative nor malformed, so it gets through the first two checks and stops
    // at the decimals, with a count of 3.
    EXPECT_EQ(erro("0,005", "0"), "Informe os debitos proprios com no maximo duas casas decimais.");
    EXPECT_EQ(erro("-1", "0"), "Informe o PIS proprio nao negativo; use zero se nao houver.");
    // PIS is valid here, so the message has to be the one for COFINS; the next line swaps them.
    EXPECT_EQ(erro("0", ""), "Informe a Cofins propria nao negativa; use zero se nao houver.");
    EXPECT_EQ(erro("", "0"), "Informe o PIS proprio nao negativo; use zero se nao houver.");
    // A thousands separator breaks the format, and the caller sees the same message as for a
    // negative amount.
    EXPECT_EQ(erro("1.234,50", "0"), "Informe o PIS proprio nao negativo; use zero se nao houver.");
    // Spaces around the number are accepted, and "0,10" counts as one decimal after its zero is
    // dropped.
    EXPECT_EQ(erro(" 12,50 ", "0,10"), "");
    EXPECT_EQ(LerDebitosProprios("12,5", "0").first, M("12,5"));
    EXPECT_TRUE(ValorNegativoCTe("-0,01"));
    // Text that is no number is not reported as negative.
    EXPECT_FALSE(ValorNegativoCTe("abc"));
    EXPECT_FALSE(ValorNegativoCTe("10"));
}

// Samples the column table by group and name; the names repeat between groups or could, so both
// are needed to find a row.
TEST(RegrasCTeEditor, ListColumnsCarryTheirLabelsAndRequiredFlags) {
    using G = TGrupoEdicaoCTe;
    // The pointer is read after the loop ends, so RotulosColunasCTe must hand out a list that
    // outlives the call.
    const auto procurar = [](G g, const char* coluna) -> const TRotuloColunaCTe* {
        for (const TRotuloColunaCTe& c : RotulosColunasCTe())
            if (c.Grupo == g && c.Coluna == QLatin1String(coluna))
                return &c;
        return nullptr;
    };
    struct Caso {
        G grupo;
        const char* coluna;
        const char* rotulo;
        bool obrigatorio;
    };
    for (const Caso& c : {Caso{G::gePassagens, "PASSAGEM", "Passagem", true},
                          Caso{G::geNFe, "NFE_CHAVE", "NFe Chave", true},
                          Caso{G::geNFe, "NFE_PIN", "NFe Pin", false},
                          Caso{G::geComponentes, "VALOR", "Valor R$", false},
                          Caso{G::geQuantidades, "TIPO_MEDIDA", "Tipo da Medida", true},
                          Caso{G::geSeguros, "NUMERO_APOLICE", "Número do Apólice", false},
                          Caso{G::geObservacoesFisco, "OBSERVACAO", "Observação", true},
                          Caso{G::geLacres, "LACRE", "Número do Lacre", true},
                          Caso{G::geOrdensColeta, "IE", "*Inscrição Estadual", true},
                          Caso{G::geOrdensColeta, "TELEFONE", "Telefone", false},
                          Caso{G::geMotoristas, "TCAR_PLACA", "*Placa do Veículo", true},
                          Caso{G::geMotoristas, "CPF_CNPJ", "*CPF", false},
                          Caso{G::geNotas, "VL_PRODUTOS", "Valor do Produtos*", true},
                          Caso{G::geNotas, "PIN", "Pin", false}}) {
        const TRotuloColunaCTe* r = procurar(c.grupo, c.coluna);
        // An ASSERT, because the next two lines dereference the pointer and must not run when the
        // column is not found.
        ASSERT_NE(r, nullptr) << c.coluna;
        EXPECT_EQ(r->Rotulo, QString::fromUtf8(c.rotulo)) << c.coluna;
        EXPECT_EQ(r->Obrigatorio, c.obrigatorio) << c.coluna;
    }
    // The table has to be counted again when a column is added or removed, since the sample above
    // would not notice it.
    EXPECT_EQ(RotulosColunasCTe().size(), 44);
}

}  // namespace
}  // namespace transport
