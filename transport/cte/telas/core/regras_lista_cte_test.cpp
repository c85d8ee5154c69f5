// The CT-e list's rules without a window: the commands of each situation, the selection each
// command accepts, the number and period searches, the purpose texts, the cancellation
// deadline and the branches of the situation query.
#include "transport/cte/telas/core/regras_lista_cte.h"

#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace transport {
namespace {

using teste::Erro;

// Runs one table of rows through AcoesListaCTe and compares the result with seven expected flags.
// Several commands share a flag: Excluir follows editar, CartaCorrecao follows cancelar, Imprimir,
// GerarPDF and GerarXML follow visualizar, and CarregarXML follows consultar. Splitting such a
// pair in the rules needs a new column here.
TEST(RegrasListaCTe, EachSituationEnablesItsCommands) {
    const QString chave = QStringLiteral("35270111222333000181570010000000011000000010");
    struct Caso {
        TLinhaListaCTe linha;
        int registros;
        bool editar, enviar, cancelar, visualizar, email, consultar, clonar;
    };
    // In situation A the key decides: an empty or blank key leaves the row editable and sendable,
    // while a stored key blocks both and leaves only Consultar, CarregarXML and Clonar among the
    // row's commands. E adds cancelling, viewing and e-mail; C keeps viewing but not e-mail; D is
    // treated like A with a key. The last row is the empty list, where every flag in the table is
    // off.
    const Caso casos[] = {
        {{true, "A", ""}, 1, true, true, false, false, false, true, true},
        {{true, "A", "  "}, 1, true, true, false, false, false, true, true},
        {{true, "A", chave}, 1, false, false, false, false, false, true, true},
        {{true, "E", chave}, 1, false, false, true, true, true, true, true},
        {{true, "C", chave}, 1, false, false, false, true, false, true, true},
        {{true, "D", chave}, 1, false, false, false, false, false, true, true},
        {{}, 0, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        // Names the failing case by situation and key, since all cases share the same assertions.
        SCOPED_TRACE(c.linha.Situacao.toStdString() + "/" + c.linha.Chave.toStdString());
        const TAcoesListaCTe a = AcoesListaCTe(c.linha, c.registros);
        EXPECT_TRUE(a.Novo);
        EXPECT_EQ(a.Editar, c.editar);
        EXPECT_EQ(a.Excluir, c.editar);
        EXPECT_EQ(a.Enviar, c.enviar);
        EXPECT_EQ(a.Cancelar, c.cancelar);
        EXPECT_EQ(a.CartaCorrecao, c.cancelar);
        EXPECT_EQ(a.Visualizar, c.visualizar);
        EXPECT_EQ(a.Imprimir, c.visualizar);
        EXPECT_EQ(a.GerarPDF, c.visualizar);
        EXPECT_EQ(a.GerarXML, c.visualizar);
        EXPECT_EQ(a.Email, c.email);
        EXPECT_EQ(a.Consultar, c.consultar);
        EXPECT_EQ(a.CarregarXML, c.consultar);
        EXPECT_EQ(a.Clonar, c.clonar);
        // Like Novo above, these three stay enabled in every case, the empty list included,
        // because they do not act on a selected row.
        EXPECT_TRUE(a.Status);
        EXPECT_TRUE(a.Inutilizar);
        EXPECT_TRUE(a.Relatorios);
    }
}

// An empty string means the selection is accepted; any other result is the message for the user.
// The third argument matters on its own: with true, Enviar accepts a count of 0, with false it
// refuses the same count, and CartaCorrecao refuses false even with a count of 1.
TEST(RegrasListaCTe, TheSelectionEachCommandAccepts) {
    const QString u = QStringLiteral("MARIA");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Enviar, 0, true, u), "");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Enviar, 1, true, u), "");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Enviar, 2, true, u),
              "Selecione apenas um CT-e para enviar.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Enviar, 0, false, u),
              "Selecione apenas um CT-e para enviar.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Cancelar, 2, true, u),
              "Selecione apenas um CT-e para cancelar.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::CartaCorrecao, 1, false, u),
              "Selecione apenas um CT-e para emitir a Carta de Correção.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Imprimir, 2, true, u),
              "Por Favor, selecione apenas 1 registro!");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Clonar, 2, true, u), "Favor selecionar apenas 1 CTE!");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Clonar, 1, true, u), "");
    // Only some messages address the user by the name passed in; here and in the Arquivos refusal
    // it opens the text.
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Editar, 3, true, u),
              "MARIA, selecione somente um Registro.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Excluir, 1, true, u), "");
    // Email is stricter than Enviar: a count of 0 is refused even though the third argument is
    // true, so exactly one row must be selected.
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Email, 0, true, u),
              "Selecione apenas um CT-e para enviar por e-mail.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Email, 2, true, u),
              "Selecione apenas um CT-e para enviar por e-mail.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Email, 1, true, u), "");
    // Arquivos is the command that works on many rows: 0 is refused and 5 is accepted.
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Arquivos, 0, true, u),
              "MARIA, nenhum registro foi selecionado.");
    EXPECT_EQ(RecusaSelecaoCTe(TSelecaoCTe::Arquivos, 5, true, u), "");
}

TEST(RegrasListaCTe, NumberAndPeriodSearches) {
    const QString invalido = QStringLiteral("Informe um número de CT-e válido.");
    // Zero, negatives, words and a number with a trailing letter all raise the same message; "12a"
    // shows that a leading number is not enough.
    for (const char* t : {"0", "-5", "abc", "12a"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Erro<std::invalid_argument>([&] { NumeroBuscaCTe(QString::fromLatin1(t), {}); }),
                  invalido);
    }
    // Blank text with no usable field value gives 0, meaning no number search, instead of an
    // error; the list screen passes that 0 on to go back to its period.
    EXPECT_EQ(NumeroBuscaCTe(QStringLiteral("  "), {}), 0);
    EXPECT_EQ(NumeroBuscaCTe(QString(), {QStringLiteral("")}), 0);
    // The free text wins over the field value, so 42 is returned and 7 ignored; the field value
    // counts only when the text is empty, as in the next check.
    EXPECT_EQ(NumeroBuscaCTe(QStringLiteral(" 42 "), {QStringLiteral("7")}), 42);
    EXPECT_EQ(NumeroBuscaCTe(QString(), {QStringLiteral(" 7 ")}), 7);
    // A field value goes through the same validation as the free text.
    EXPECT_EQ(
        Erro<std::invalid_argument>([&] { NumeroBuscaCTe(QString(), {QStringLiteral("-1")}); }),
        invalido);

    const QDate d1(2027, 1, 1), d2(2027, 1, 31);
    const QString ordem = QStringLiteral("Informe o período de emissão em ordem crescente.");
    EXPECT_EQ(Erro<std::invalid_argument>([&] { PeriodoCTeAlterado(d1, d2, d2, d1); }), ordem);
    // A missing date is refused with the same message as a reversed period.
    EXPECT_EQ(Erro<std::invalid_argument>([&] { PeriodoCTeAlterado(d1, d2, QDate(), d2); }), ordem);
    // False means the period equals the one already applied, so the caller can skip the query; one
    // differing bound, as in the next check, is enough for true.
    EXPECT_FALSE(PeriodoCTeAlterado(d1, d2, d1, d2));
    EXPECT_TRUE(PeriodoCTeAlterado(d1, d2, d1, d1));
    // Thirty days counting both ends: 31 January less 29 days is 2 January.
    EXPECT_EQ(InicioPeriodoPadraoCTe(d2), d2.addDays(-29));
}

TEST(RegrasListaCTe, PurposeTexts) {
    EXPECT_EQ(TextoFinalidadeCTe(QStringLiteral("0")), "CT-e Normal");
    EXPECT_EQ(TextoFinalidadeCTe(QStringLiteral("1")), "CT-e de Complemento de Valores");
    EXPECT_EQ(TextoFinalidadeCTe(QStringLiteral("2")), "CT-e de Anulação de Valores");
    // The argument is a variant, so an integer code works as well as its text.
    EXPECT_EQ(TextoFinalidadeCTe(3), "CT-e de Substituição");
    // A numeric code outside the known ones gives an empty text, whereas a non-numeric or null
    // value gives the same text as code 0.
    EXPECT_EQ(TextoFinalidadeCTe(QStringLiteral("7")), "");
    EXPECT_EQ(TextoFinalidadeCTe(QStringLiteral("X")), "CT-e Normal");
    EXPECT_EQ(TextoFinalidadeCTe(QVariant()), "CT-e Normal");
}

TEST(RegrasListaCTe, TheCancellationDeadline) {
    const QDateTime agora(QDate(2027, 1, 2), QTime(10, 0));
    // The limit is inclusive: exactly 24 elapsed hours already count as exceeded.
    EXPECT_EQ(HorasDesdeAutorizacaoCTe(agora.addSecs(-24 * 3600), agora), 24);
    EXPECT_TRUE(PrazoCancelamentoCTeExcedido(24));
    // Elapsed time is cut to whole hours, not rounded: 23 h 59 min gives 23, which is still within
    // the deadline.
    EXPECT_EQ(HorasDesdeAutorizacaoCTe(agora.addSecs(-(23 * 3600 + 59 * 60)), agora), 23);
    EXPECT_FALSE(PrazoCancelamentoCTeExcedido(23));
    // The date shown is the authorisation's, 24 hours before 2 January 10:00, hence 01/01/2027
    // 10:00:00.
    EXPECT_EQ(MensagemPrazoCancelamentoCTe(agora.addSecs(-24 * 3600), 24),
              "O prazo de cancelamento do CT-e não pode exceder 24 horas da autorização.\r\n"
              "Data e hora da autorização: 01/01/2027 10:00:00\r\nPrazo decorrido: 24 "
              "hora(s).\r\n\r\nO cancelamento após o prazo regulamentar pode resultar em multa. "
              "Deseja continuar?");
}

TEST(RegrasListaCTe, SituationQueryBranches) {
    for (int c : {100, 150})
        EXPECT_EQ(RamoConsultaCTe(c), TRamoConsultaCTe::Autorizada);
    for (int c : {101, 151, 155})
        EXPECT_EQ(RamoConsultaCTe(c), TRamoConsultaCTe::Cancelada);
    for (int c : {110, 301, 302})
        EXPECT_EQ(RamoConsultaCTe(c), TRamoConsultaCTe::Denegada);
    EXPECT_EQ(RamoConsultaCTe(217), TRamoConsultaCTe::NaoLocalizada);
    // Codes without a branch of their own, 0 included, fall into Outro.
    for (int c : {0, 135, 539})
        EXPECT_EQ(RamoConsultaCTe(c), TRamoConsultaCTe::Outro);
    EXPECT_EQ(TextoDenegacaoCTe(302), "302 - Irregularidade fiscal do destinatário");

    // The base case meets every condition for resending: situation A, a key, no protocol, a signed
    // XML, no refusal and no events. Discarding is not offered until a refusal code is present, as
    // the copy below shows with 539.
    const TNaoLocalizadoCTe pronto{"A", "3527", "", true, 0, 0};
    EXPECT_TRUE(ReenvioOferecidoCTe(pronto));
    EXPECT_FALSE(DescarteOferecidoCTe(pronto));
    TNaoLocalizadoCTe recusado = pronto;
    recusado.CodigoRecusa = 539;
    EXPECT_TRUE(DescarteOferecidoCTe(recusado));
    // Each change breaks one condition, and a key of blanks counts as no key. Starting from
    // recusado matters for the discard check: that offer was true before the change, so a false
    // result can only come from it.
    for (auto mudar : std::initializer_list<std::function<void(TNaoLocalizadoCTe&)>>{
             [](TNaoLocalizadoCTe& l) { l.Situacao = "E"; },
             [](TNaoLocalizadoCTe& l) { l.Chave = " "; },
             [](TNaoLocalizadoCTe& l) { l.Protocolo = "135"; },
             [](TNaoLocalizadoCTe& l) { l.XMLAssinado = false; },
             [](TNaoLocalizadoCTe& l) { l.Eventos = 1; }}) {
        // A fresh copy per change keeps the cases independent of one another.
        TNaoLocalizadoCTe l = recusado;
        mudar(l);
        EXPECT_FALSE(ReenvioOferecidoCTe(l));
        EXPECT_FALSE(DescarteOferecidoCTe(l));
    }
}

TEST(RegrasListaCTe, ServiceStatusTexts) {
    // Code 107 is the case without error: the label is Mensagem, the text is trimmed and the
    // average time is appended. Lines are separated by a lone carriage return.
    TTextoStatusServicoCTe t = TextoStatusServicoCTe(107, " Servico em Operacao ", "", 1);
    EXPECT_FALSE(t.Erro);
    EXPECT_EQ(t.Texto, "Código:107\rMensagem: Servico em Operacao\rTempo médio: 1 segundo(s)");
    // Another code sets Erro, changes the label to Motivo and adds the trimmed observation as a
    // last line; no average time appears.
    t = TextoStatusServicoCTe(108, "Servico Paralisado Momentaneamente", " curto prazo ", 0);
    EXPECT_TRUE(t.Erro);
    EXPECT_EQ(t.Texto, "Código:108\rMotivo: Servico Paralisado Momentaneamente\rcurto prazo");
    // Code 0 with blank texts stands for an empty reply: it has a fixed message and leaves Erro
    // false, so callers cannot rely on the flag alone to know the service answered.
    t = TextoStatusServicoCTe(0, "", "", 0);
    EXPECT_FALSE(t.Erro);
    EXPECT_EQ(t.Texto, "Webservice indisponível e retorno em branco, tente novamente!");
    t = TextoStatusServicoCTe(999, "Rejeicao", "", 0);
    EXPECT_EQ(t.Texto, "Webservice indisponível:\rCódigo:999\rMotivo: Rejeicao");
}

}  // namespace
}  // namespace transport
