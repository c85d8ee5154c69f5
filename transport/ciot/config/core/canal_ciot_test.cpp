/*
 * Checks the configuration rules without a database, with a recording object in the place of
 * storage. The first test applies a table of small changes to a valid base row and compares whole
 * message lists, so the order of the messages counts too. The second takes one recorder through
 * four edits in sequence, its call count going 0, 1, 1, 2, so its steps depend on each other.
 */
#include "transport/ciot/config/core/canal_ciot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/recusa.h"

namespace transport {
namespace {

// Counts every call but keeps only the last list. After an edit that stores nothing, the list
// still shows the earlier call, so the count has to be checked as well.
class GravacaoRegistrada : public IGravacaoCanalCIOT {
public:
    void Gravar(const QList<TAlteracaoCanalCIOT>& a) override {
        ++chamadas;
        alteracoes = a;
    }
    int chamadas = 0;
    QList<TAlteracaoCanalCIOT> alteracoes;
};

// Inactive, this row is valid although only the account is filled in, because the operator's
// demands apply to active rows. That makes it the base for the cases below.
TConfiguracaoCanalCIOT EFrete(bool ativa) {
    return {7, "EFRETE", "Conta eFrete", "", "", "", ativa};
}

// An active Pamcard account with this certificate and head office.
TConfiguracaoCanalCIOT Pamcard(const char* certificado, const char* matriz) {
    // The integrator stays empty: Pamcard has no demand for one.
    return {7, "PAMCARD", "Conta", certificado, matriz, "", true};
}

// Each case changes the base row and names the exact messages expected; an empty list means the
// row is accepted.
TEST(ValidarConfiguracaoCanalCIOT, MensagensNaOrdem) {
    const struct {
        const char* nome;
        std::function<void(TConfiguracaoCanalCIOT&)> mudar;
        QStringList esperado;
    } casos[] = {
        {"efrete inativo vazio", [](TConfiguracaoCanalCIOT&) {}, {}},
        {"efrete ativo vazio",
         [](TConfiguracaoCanalCIOT& c) { c.Ativa = true; },
         {"Informe o CNPJ da matriz eFrete, sem pontuação.",
          "Informe o identificador do integrador eFrete.",
          "Informe a referência da credencial eFrete."}},
        {"efrete ativo completo",
         [](TConfiguracaoCanalCIOT& c) {
             // Letters are allowed in the first twelve places of the CNPJ: "12ABC34501DE" and then
             // the digits "35".
             c.Ativa = true;
             c.MatrizUnidade = "12ABC34501DE35";
             c.Integrador = "INT";
             c.ReferenciaCredencial = "login-efrete";
         },
         {}},
        {"pamcard sem certificado",
         [](TConfiguracaoCanalCIOT& c) { c = Pamcard("", "11222333000181"); },
         {"Selecione o certificado habilitado pela Pamcard."}},
        {"antt ativa sem nada alem da conta",
         [](TConfiguracaoCanalCIOT& c) { c = {7, "ANTT", "Conta", "", "", "", true}; },
         {}},
        {"canal desconhecido",
         [](TConfiguracaoCanalCIOT& c) { c.Canal = "REPOM"; },
         {"Selecione o canal CIOT."}},
        {"conta vazia",
         [](TConfiguracaoCanalCIOT& c) { c.Escopo.clear(); },
         {"Informe a identificação da conta."}},
        {"conta de 80", [](TConfiguracaoCanalCIOT& c) { c.Escopo = QString(80, u'a'); }, {}},
        {"conta de 81 com acento",
         [](TConfiguracaoCanalCIOT& c) { c.Escopo = QString(80, u'a') + QChar(u'ç'); },
         {"A identificação da conta aceita até 80 caracteres."}},
        {"conta com cedilha",
         [](TConfiguracaoCanalCIOT& c) { c.Escopo = "Conta ç"; },
         {"Use caracteres sem acento na identificação da conta."}},
        {"conta com tab",
         [](TConfiguracaoCanalCIOT& c) { c.Escopo = "Conta\t1"; },
         {"Use caracteres sem acento na identificação da conta."}},
        {"tamanhos",
         [](TConfiguracaoCanalCIOT& c) {
             // Each text is one character over its limit of 128, 80 and 80. The row stays
             // inactive, so the 81 digits bring the length message and not the CNPJ one as well.
             c.ReferenciaCredencial = QString(129, u'r');
             c.MatrizUnidade = QString(81, u'1');
             c.Integrador = QString(81, u'i');
         },
         {"A referência da credencial aceita até 128 caracteres.",
          "A matriz ou unidade aceita até 80 caracteres.",
          "O identificador do integrador aceita até 80 caracteres."}},
    };
    for (const auto& caso : casos) {
        // A fresh base for each case, so no change carries over to the next.
        TConfiguracaoCanalCIOT c = EFrete(false);
        caso.mudar(c);
        EXPECT_EQ(ValidarConfiguracaoCanalCIOT(c), caso.esperado) << caso.nome;
    }
    // A Pamcard head office with punctuation, in lower case or with a letter at the end.
    for (const char* matriz : {"11.222.333/0001-81", "12abc34501de35", "12ABC34501DE3A"}) {
        // The last value has the right length and fails only because its final place, which must
        // be a digit, holds a letter. The certificate is filled in, so the CNPJ message stands
        // alone.
        EXPECT_EQ(ValidarConfiguracaoCanalCIOT(Pamcard("SERIE", matriz)),
                  QStringList{"Informe o CNPJ da matriz Pamcard, sem pontuação."})
            << matriz;
    }
}

TEST(GravarCanaisCIOT, SoAsLinhasAlteradasSaoValidadasEGravadas) {
    const QList<TConfiguracaoCanalCIOT> gravados = {
        {1, "ANTT", "Conta 1", "SERIE", "", "", true},
        {2, "PAMCARD", "Conta 2", "S2", "11222333000181", "", true},
        {3, "EFRETE", "Conta 3", "", "", "", false}};
    GravacaoRegistrada g;
    // Unchanged, also with spaces around and another letter case in the channel code.
    QList<TConfiguracaoCanalCIOT> editados = gravados;
    // Normalising turns this into "Conta 1", "pamcard" into "PAMCARD" and the blanks into an empty
    // text, so all three rows equal their stored versions and storage is not called.
    editados[0].Escopo = "  Conta 1 ";
    editados[1].Canal = "pamcard";
    editados[2].MatrizUnidade = "   ";
    GravarCanaisCIOT(g, gravados, editados);
    EXPECT_EQ(g.chamadas, 0);

    // A row missing from the edited list is left alone; a new row is always stored.
    editados = {gravados.at(0), {-1, " antt ", " Nova ", "", "", "", false}};
    GravarCanaisCIOT(g, gravados, editados);
    // Stops the test here if nothing was stored, since first() below needs a list that is not
    // empty.
    ASSERT_EQ(g.chamadas, 1);
    ASSERT_EQ(g.alteracoes.size(), 1);
    // No stored row has the Id -1, so the change carries an empty original; the row itself arrives
    // trimmed and with its code in upper case.
    EXPECT_EQ(g.alteracoes.first().Original, TConfiguracaoCanalCIOT());
    EXPECT_EQ(g.alteracoes.first().Atual,
              (TConfiguracaoCanalCIOT{-1, "ANTT", "Nova", "", "", "", false}));

    // Errors in rows 1 and 3 give their numbers; nothing is stored.
    editados = gravados;
    editados[0].Escopo.clear();
    // Turning the row active brings in all three e-Frete demands at once. Row 2 is unchanged, so
    // it is not validated and adds no line.
    editados[2].Ativa = true;
    try {
        GravarCanaisCIOT(g, gravados, editados);
        ADD_FAILURE();
    } catch (const platform::base::ERecusa& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Canal 1. Informe a identificação da conta.\r\n"
                  "Canal 3. Informe o CNPJ da matriz eFrete, sem pontuação.\r\n"
                  "Canal 3. Informe o identificador do integrador eFrete.\r\n"
                  "Canal 3. Informe a referência da credencial eFrete.");
    }
    // Still the one call made for the new row: the refusal came before storage was reached.
    EXPECT_EQ(g.chamadas, 1);

    // A change of letter case in the account is a change.
    editados = gravados;
    editados[1].Escopo = "CONTA 2";
    // Normalising changes the letter case of the channel code only, so "CONTA 2" differs from
    // "Conta 2" and makes the second call, with the stored row as its original.
    GravarCanaisCIOT(g, gravados, editados);
    EXPECT_EQ(g.chamadas, 2);
    EXPECT_EQ(g.alteracoes.first().Original, gravados.at(1));
}

}  // namespace
}  // namespace transport
