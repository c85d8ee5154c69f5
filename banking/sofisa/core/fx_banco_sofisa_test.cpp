/*
 * Checks the three forms in which Banco Sofisa titles are collected, under its own numbering,
 * Santander's and Itaú's, from the printed slip to the files exchanged with the bank. A shared
 * fixture sets up one beneficiary and one form at a time, and most tests run a table of cases
 * through it, preparing afresh for each. Remittances are compared with reference files and then
 * field by field; returns are read from stored files, whole or with one field changed. The
 * remaining tests cover refusals, the code tables and the names of the day's files. Since the same
 * boleto object serves a whole test, each setup has to undo what the case before it changed.
 */
#include "banking/sofisa/core/fx_banco_sofisa.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/sofisa/core/fx_banco_sofisa_itau.h"
#include "banking/sofisa/core/fx_banco_sofisa_santander.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("sofisa/core", nome);
}

// Has the 44 characters that the key field takes; the refusal cases cut it to 43 or add one to
// make 45.
const char kChave[] = "35250311222333000181550010000010021000010020";

// The three forms of the bank: its own numbering, Santander's and Itaú's.
class Sofisa : public testing::TesteDeLeiauteComPagador {
protected:
    // Tests that don't choose a form start with the bank's own.
    Sofisa() { Preparar(cobBancoSofisa); }

    // Called again inside a test whenever the form changes or a clean state is needed. The layouts
    // are registered before SetTipoCobranca picks one; Itaú's is among them because one test
    // starts from cobItau and lets the file decide the form.
    void Preparar(TFxTipoCobranca tipo) {
        RegistrarLayoutItau();
        RegistrarLayoutSofisa();
        RegistrarLayoutSofisaSantander();
        RegistrarLayoutSofisaItau();
        // Drops the titles of the case before, so that counts and indexes start from zero. The two
        // reading flags and the format below are put back for the same reason, as some tests
        // change them; a test that needs other values sets them after this call.
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps generated files and their names the same on every run, which the
        // reference files and the expected name cb100301.rem depend on.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values follow the general test data so that they replace it. Many expected texts
        // contain them: branch 1234, Operacao 7654321 in the own barcode, and CodigoCedente
        // 1234567 and Modalidade 101 in Santander's.
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.CodigoCedente = QStringLiteral("1234567");
        c.CodigoTransmissao = QStringLiteral("63700012345");
        c.Operacao = QStringLiteral("7654321");
        c.Modalidade = QStringLiteral("101");
        c.ResponEmissao = tbCliEmite;
    }

    // Gives a wallet that the form accepts, so that a case fails or passes only for what it
    // changes itself.
    static const char* Carteira(TFxTipoCobranca tipo) {
        return tipo == cobBancoSofisa ? "121" : tipo == cobBancoSofisaSantander ? "101" : "109";
    }

    // The two titles of the golden files: a person's with a percentage fine, interest, a protest
    // and two message lines; a company's in the short wallet code with a fixed fine, discount,
    // rebate, a guarantor and an NF-e key.
    void TitulosDaRemessa(TFxTipoCobranca tipo) {
        // The first title is filled completely before the second is added, so the reference t1
        // isn't used after the list has grown.
        TFxTitulo& t1 = Titulo(Carteira(tipo), "12345");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.PercentualMulta = 2;
        t1.DataMulta = t1.Vencimento() + 1;
        t1.ValorMoraJuros = 0.05;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        // The short codes stand for 121 in the own form and 102 in Santander's. Itaú's form has no
        // short code and takes only 109, so its second title repeats the usual wallet.
        const char* curta = tipo == cobBancoSofisa            ? "1"
                            : tipo == cobBancoSofisaSantander ? "5"
                                                              : "109";
        TFxTitulo& t2 = Titulo(curta, "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.SeuNumero = QStringLiteral("1002");
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
        t2.ListaDadosNFe.push_back({QString::fromLatin1(kChave), Dia(2025, 3, 10),
                                    QStringLiteral("1002"), Currency::FromRaw(12345000)});
    }
};

TEST_F(Sofisa, DigitosECodigosDeBarras) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        const char* carteira;
        const char* nossoNumero;
        const char* campo;  // printed nosso número
        const char* barras;
    };
    // In the own form the digit covers branch, wallet and number. For 1234 121 0000012345 the
    // products, with 5 x 2 = 10 counted as 1 + 0, add up to 35; the remainder by 10 is 5 and the
    // digit is 10 - 5 = 5. The barcode then reads 6379, general digit 3, factor 1047, amount
    // 0000015000, 1234, 121, 7654321, 0000012345 and 5.
    const Caso casos[] = {
        // 1234 121 0000012345 with weights 2, 1 from the right: 2 x 7 = 14 counts 1 + 4.
        {"próprio", cobBancoSofisa, "121", "12345", "12345/121/0000012345-5",
         "63793104700000150001234121765432100000123455"},
        // The short code 1 is wallet 121 on the slip, in the digit and in the barcode.
        {"próprio, carteira 1", cobBancoSofisa, "1", "12345", "12345/121/0000012345-5",
         "63793104700000150001234121765432100000123455"},
        // 000000000001: sum 2, remainder 2, digit 9.
        {"Santander", cobBancoSofisaSantander, "101", "1", "000000000001 9", nullptr},
        {"Santander", cobBancoSofisaSantander, "101", "12345", "000000012345 5",
         "03391104700000150009123456700000001234550101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.tipo);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        // Taken before printing, because the short code 1 is printed as 121 and that wider wallet
        // must not be written back into the title.
        const QString carteira = t.Carteira();
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.campo));
        // A case without an expected barcode checks only the printed number and its digit.
        if (c.barras != nullptr) {
            EXPECT_EQ(b.Banco().MontarCodigoBarras(t), QString::fromUtf8(c.barras));
        }
        // Printing leaves the title's wallet as it was.
        EXPECT_EQ(t.Carteira(), carteira);
    }
    Preparar(cobBancoSofisaSantander);
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(Titulo("101", "1")),
              QStringLiteral("1234-5/1234567"));
    // With the branch digit gone the field loses the branch as well, not just the digit.
    b.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(Titulo("101", "1")), QStringLiteral("1234567"));

    // Through Itaú the slip is Itaú's, under 341.
    Preparar(cobBancoSofisaItau);
    // Replaces branch 1234 of the setup. The barcode below reads 3419, general digit 9, factor
    // 1047, amount 0000015000, wallet 109, number 12345678 with digit 0, branch 0057, account
    // 12345 with digit 6, and three zeros.
    b.Cedente().SetAgencia(QStringLiteral("0057"));
    TFxTitulo& t = Titulo("109", "12345678");
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("34199104700000150001091234567800057123456000"));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("109/12345678-0"));
}

// Each form writes the same two titles, and its file has to match the stored one. The file is then
// generated a second time after the slips have been printed, to show that neither step leaves a
// trace in the titles.
TEST_F(Sofisa, Remessa400ConfereComArquivoDeReferencia) {
    struct Caso {
        TFxTipoCobranca tipo;
        const char* arquivo;
    };
    const Caso casos[] = {
        {cobBancoSofisa, "remessa400.rem"},
        {cobBancoSofisaSantander, "santander_remessa400.rem"},
        {cobBancoSofisaItau, "itau_remessa400.rem"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Preparar(c.tipo);
        TitulosDaRemessa(c.tipo);
        const QByteArray antes = Remessa(1);
        EXPECT_TRUE(testing::ConfereComArquivo(antes, "sofisa/core", c.arquivo));
        // Printing the slips first changes neither the titles nor the file.
        const QString instrucao1 = b.ListadeBoletos[0].Instrucao1;
        const QString instrucao2 = b.ListadeBoletos[0].Instrucao2;
        // The second title carries the short code in the own and Santander forms, so a wallet
        // expanded in place would show here.
        const QString carteira = b.ListadeBoletos[1].Carteira();
        for (int i = 0; i < b.ListadeBoletos.Count(); ++i) {
            Banco().MontarCampoNossoNumero(b.ListadeBoletos[i]);
            b.Banco().MontarCodigoBarras(b.ListadeBoletos[i]);
        }
        EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, instrucao1);
        EXPECT_EQ(b.ListadeBoletos[0].Instrucao2, instrucao2);
        EXPECT_EQ(b.ListadeBoletos[1].Carteira(), carteira);
        // Comparing the whole second file also catches changes in fields that the three checks
        // above don't look at.
        EXPECT_EQ(Remessa(1), antes);
    }
}

TEST_F(Sofisa, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // For cases whose expected value comes from the title just as the setup leaves it.
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // The 16 characters at position 90 hold the fine: one of code, 13 of value and two of days
    // after the due date. A rate has four decimals, so 2 per cent is "2", "0000000020000" and
    // "00".
    const Caso casos[] = {
        {"multa percentual", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90, "2000000002000000"},
        // A fixed fine is an amount under code "1", never a rate.
        {"multa fixa", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) {
             // The flag turns PercentualMulta into an amount with two decimals: 5 becomes "1",
             // "0000000000500" and "00".
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         2, 90, "1000000000050000"},
        {"multa fixa (Santander)", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
             // Three days after the due date fill the last two positions of the field with "03".
             t.DataMulta = t.Vencimento() + 3;
         },
         2, 90, "1000000000100003"},
        {"multa fixa (Itaú)", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
         },
         2, 90, "1000000000100000"},
        {"sem multa", cobBancoSofisaItau, nada, 2, 90, "0000000000000000"},
        {"CEP com máscara", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"CEP com máscara (Santander)", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"CEP com máscara (Itaú)", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029900"); }, 2, 327,
         "06029900"},
        {"nome com acentos", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2,
         235, "JOAO AVILA "},
        {"nome de 40 (Itaú)", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) {
             // The name has 44 characters and the field 40, so the cut falls right after "AVILA "
             // and drops "Ltda".
             t.Sacado.NomeSacado = QStringLiteral("Distribuidora de Alimentos Irmãos Ávila Ltda");
         },
         2, 235, "DISTRIBUIDORA DE ALIMENTOS IRMAOS AVILA "},
        // Santander's wallet 5 (102) sends the branch and its digit.
        {"carteira 5", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira("5"); }, 2, 140, "03312345"},
        {"carteira 201", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira("201"); }, 2, 108, "6"},
        {"carteira 4 (próprio)", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira("4"); }, 2, 108, "4"},
        {"protesto com a instrução 01", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) {
             // Santander's form puts the protest only in a free first instruction. With "01"
             // there, the record has "01" and "00", and no "06".
             t.Instrucao1 = QStringLiteral("01");
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         2, 157, "0100"},
        {"protesto com a instrução 02 (Itaú)", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) {
             // Unlike Santander's, this form moves the protest to the second instruction when the
             // first is taken, which gives "0206".
             t.Instrucao1 = QStringLiteral("02");
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         2, 157, "0206"},
        {"instruções do título (próprio)", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) {
             // One-digit instructions are widened with a zero, so "1" and "2" fill the four
             // positions as "0102".
             t.Instrucao1 = QStringLiteral("1");
             t.Instrucao2 = QStringLiteral("2");
         },
         2, 157, "0102"},
        {"protesto em 99 dias", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 99); }, 2, 392, "990"},
        {"espécie fora da tabela", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("ME"); }, 2, 148, "MEN"},
        {"espécie BDP (Santander)", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("BDP"); }, 2, 148, "08N"},
        {"sacador: o beneficiário", cobBancoSofisa, nada, 2, 352, "MERCEARIA SAO JOAO LTDA       "},
        {"sacador: o próprio pagador (Itaú)", cobBancoSofisaItau, nada, 2, 352,
         "JOSE NINGUEM                  "},
        {"CPF inválido (Itaú)", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CNPJCPF = QStringLiteral("123.456.789-00"); }, 2,
         219, "0100000000000000"},
        // Seven lines: only five are written; one line leaves the other four blank.
        {"sete linhas de mensagem", cobBancoSofisa,
         [](TFxBoleto&, TFxTitulo& t) {
             // With the first text starting at position 3, as the next case shows, slots of 69
             // characters put the fifth at 3 + 4 x 69 = 279. The sixth and seventh lines have no
             // slot.
             for (int i = 1; i <= 7; ++i) {
                 t.Mensagem.append(QStringLiteral("Linha %1").arg(i));
             }
         },
         3, 279, "LINHA 5"},
        {"uma linha de mensagem", cobBancoSofisaItau,
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Única")}; }, 3, 1,
         "20UNICA "},
        {"sequência da mensagem", cobBancoSofisaSantander,
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Única")}; }, 3,
         395, "000003"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.tipo);
        TFxTitulo& t = Titulo(Carteira(c.tipo), "12345");
        // Runs on a title already in the list and before the line is built, so a wallet set here
        // replaces the usual one.
        c.preparar(b, t);
        // Only the detail through Itaú is 444 long, with or without an NF-e key. Its header and
        // message record keep 400, like the lines of the other two forms.
        const int tamanho = c.tipo == cobBancoSofisaItau && c.linha == 2 ? 444 : 400;
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), tamanho, c.pos, c.esperado));
    }
    // Without a key the detail of the own and Santander forms is 400 characters; through Itaú it
    // carries 44 zeros in place of the key.
    Preparar(cobBancoSofisa);
    Titulo("121", "1");
    EXPECT_EQ(Linha(2).size(), 400);
    Preparar(cobBancoSofisaItau);
    Titulo("109", "1");
    EXPECT_EQ(Linha(2).mid(400), QString(44, QChar('0')));
}

// The title would be accepted as it stands, so each refusal comes from the one change made by the
// case or from the format. The expected text is a part of the message that tells which field was
// refused.
TEST_F(Sofisa, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira 112 pelo Itaú", cobBancoSofisaItau, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira("112"); },
         "Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."},
        {"protesto em 120 dias", cobBancoSofisa, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"multa em 120 dias", cobBancoSofisaSantander, c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // 120 days need three digits and the field has two. The protest limit is the same: 99
             // days go through in the field test above.
             t.PercentualMulta = 2;
             t.DataMulta = t.Vencimento() + 120;
         },
         "dias da multa"},
        {"protesto em 120 dias (Itaú)", cobBancoSofisaItau, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"carteira 109 no Santander", cobBancoSofisaSantander, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira("109"); },
         "código da carteira (posição 108)"},
        {"espécie de três letras", cobBancoSofisa, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do título (posições 148 a 149)"},
        {"chave de 43 caracteres", cobBancoSofisaSantander, c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // A key is neither padded nor cut: one character short is refused here, and one too
             // many is refused in the next case.
             t.ListaDadosNFe.push_back({QString::fromLatin1(kChave).left(43), 0, {}, {}});
         },
         "chave da NF-e (posições 401 a 444)"},
        {"chave de 45 caracteres (Itaú)", cobBancoSofisaItau, c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.ListaDadosNFe.push_back({QString::fromLatin1(kChave) + QChar('1'), 0, {}, {}});
         },
         "chave da NF-e"},
        {"instrução de três dígitos", cobBancoSofisa, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("106"); },
         "primeira instrução"},
        {"CNAB 240", cobBancoSofisa, c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
        {"CNAB 240 (Santander)", cobBancoSofisaSantander, c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
        {"CNAB 240 (Itaú)", cobBancoSofisaItau, c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.tipo);
        // Has to follow Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo(Carteira(c.tipo), "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // A number of more than 10 digits does not fit the own numbering.
    Preparar(cobBancoSofisa);
    // The own numbering refuses an 11-digit number as soon as it is given to the title, before any
    // file is generated.
    EXPECT_THROW(Titulo("121", "12345678901"), EFxBoleto);
}

// Reads the same file three times: with the usual settings, with the complete number and with the
// beneficiary taken from the file. Preparar between the readings removes the titles and flags of
// the one before.
TEST_F(Sofisa, RetornoProprio) {
    const QByteArray r400 = Fixture("retorno400.ret");
    // Differs from the name in the file, so the check after the reading shows which of the two was
    // kept.
    b.Cedente().Nome = QStringLiteral("Nome configurado");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    // Without LeCedenteRetorno the beneficiary stays as configured.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Nome configurado"));
    // The account set as 12345 is held with ten positions.
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("0000012345"));
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the 150 of the title plus 1 of interest. The collection cost is
    // reported apart and isn't taken off it.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    // Credit and occurrence fall on different days, so reading one field in place of the other
    // would fail.
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRemessaRejeitada);
    // 05, 00, 14: the reasons stop at the first "00".
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        QStringList{QStringLiteral("05 Data de Vencimento inválida ou fora do prazo mínimo")});
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DS"));
    const TFxTitulo& instrucao = b.ListadeBoletos[2];
    EXPECT_EQ(instrucao.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    EXPECT_EQ(instrucao.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("AA Serviço de cobrança inválido"),
                           QStringLiteral("Código de motivo não reconhecido!")}));
    EXPECT_EQ(instrucao.EspecieDoc, QStringLiteral("DM"));  // code 07 keeps the species

    // A complete reading takes the digit too; the layout's size is 10 again afterwards.
    Preparar(cobBancoSofisa);
    // The number with its digit has 11 characters and the layout's limit is 10, so the limit has
    // to give way while the file is read.
    b.LerNossoNumeroCompleto = true;
    LerRetorno(r400);
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("00000123455"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 10);
    // Damages the amount at 254 to 266 so that the reading fails halfway. The limit must return to
    // 10 then too, or later titles would accept a number that is too long.
    EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r400, 2, 254, "00000000X5100"),
                                         "Linha 2, posições 254 a 266"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 10);

    // With LeCedenteRetorno the beneficiary comes from the file, its account emptied.
    Preparar(cobBancoSofisa);
    // Set after Preparar, which clears it.
    b.LeCedenteRetorno = true;
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    // The configured account must not survive beside a beneficiary that came from the file.
    EXPECT_TRUE(b.Cedente().Conta().isEmpty());
    EXPECT_EQ(b.Cedente().AgenciaDigito, QStringLiteral("5"));
}

// The two forms are read in turn with the same fixture. Their files report a settlement, a refused
// entry and a third occurrence, and the reason texts show that each form uses its own wording.
TEST_F(Sofisa, RetornoSantanderEItau) {
    Preparar(cobBancoSofisaSantander);
    LerRetorno(Fixture("santander_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The number is held with the 12 digits of this form and without its check digit.
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("000000012345"));
    EXPECT_EQ(b.ListadeBoletos[0].ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(b.ListadeBoletos[0].EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(b.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("03 CEP inválido – Não temos cobrador – Cobrador não "
                                          "Localizado"),
                           QStringLiteral("?? Código de motivo não reconhecido!")}));
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoBaixaRejeitada);
    EXPECT_EQ(b.ListadeBoletos[2].DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("06 Solicitação de baixa para título não registrado no "
                                          "sistema"),
                           QStringLiteral("?? Código de motivo não reconhecido!")}));

    Preparar(cobBancoSofisaItau);
    LerRetorno(Fixture("itau_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    // The reading runs under 637; the layout is back at 341 for slips and files.
    EXPECT_EQ(Banco().Numero(), 341);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    // A refused entry is another kind here than in the own form, which gives
    // toRetornoRemessaRejeitada, so the reason texts hang on a different kind as well.
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The bank's texts, letters included, and CK and CS apart.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("CK"), QStringLiteral("CS"), QStringLiteral("03")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Análise gerencial-vencto do titulo abaixo przlongo"),
                           QStringLiteral("Título rejeitado pela checagem de duplicatas"),
                           QStringLiteral("CEP inválido – Não temos cobrador – Cobrador não "
                                          "Localizado")}));
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoAlteracaoSeuNumero);
    // Through Itaú the texts carry the code in front, as in "22-"; the own form gives "Liquidação
    // Normal" without one.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAlteracaoSeuNumero),
              QStringLiteral("22-Seu número alterado"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDadosAlterados),
              QStringLiteral("05-Campo Livre Alterado"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
}

// A file of bank 637 read with the beneficiary taken from it picks its form by the wallet of
// its first detail: 121 the own numbering, 109 Itaú's, any other Santander's.
TEST_F(Sofisa, RetornoEscolheOLeiautePelaCarteira) {
    struct Caso {
        const char* arquivo;
        TFxTipoCobranca tipo;
    };
    const Caso casos[] = {
        {"retorno400.ret", cobBancoSofisa},
        {"itau_retorno400.ret", cobBancoSofisaItau},
        {"santander_retorno400.ret", cobBancoSofisaSantander},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Starting from plain Itaú means that all three files, the one in Itaú's form included,
        // have to change the collection type to pass.
        Preparar(cobItau);
        // Lets the file decide the beneficiary, and with it the form. It comes after Preparar,
        // which switches it off.
        b.LeCedenteRetorno = true;
        QByteArray dados = Fixture(c.arquivo);
        // The Santander form's own files carry 033; one under 637 is read by the same form.
        dados = Trocar(dados, 1, 77, "637");
        LerRetorno(dados);
        EXPECT_EQ(b.Banco().TipoCobranca(), c.tipo);
        EXPECT_EQ(b.ListadeBoletos.Count(), 3);
        EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    }
}

// Every case gives a form a file that it must turn down: one of another bank, beneficiary or
// account, one with a damaged amount or date in a settlement, or one in the CNAB 240 format.
TEST_F(Sofisa, RetornoRecusado) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        QByteArray dados;
        const char* mensagem;
    };
    const QByteArray proprio = Fixture("retorno400.ret");
    const QByteArray santander = Fixture("santander_retorno400.ret");
    const QByteArray itau = Fixture("itau_retorno400.ret");
    // Two lines of 240 characters: 3 + 139 + 1 + 97 and 3 + 237. The "2" falls on position 143,
    // where CNAB 240 marks a file as a return, so the refusal is about the format and not about
    // the direction.
    const QByteArray cnab240 = QByteArray("637") + QByteArray(139, '0') + QByteArray("2") +
                               QByteArray(97, ' ') + "\r\n" + QByteArray("637") +
                               QByteArray(237, '0') + "\r\n";
    // Santander's file under 033 is foreign to the own form, though its own form takes 033 and
    // 637. Itaú's form refuses a file under 341 even though its slips carry that number, because
    // the files belong to Sofisa.
    const Caso casos[] = {
        {"outro banco", cobBancoSofisa, Trocar(proprio, 1, 77, "341"), "banco diferente"},
        {"outro banco (Santander)", cobBancoSofisaSantander, Trocar(santander, 1, 77, "341"),
         "banco diferente"},
        {"Santander sob o próprio", cobBancoSofisa, santander, "banco diferente"},
        {"Itaú sob 341", cobBancoSofisaItau, Trocar(itau, 1, 77, "341"),
         "não é um arquivo de retorno do BANCO SOFISA SA"},
        {"outro CNPJ", cobBancoSofisa, Trocar(proprio, 2, 4, "11444777000161"),
         "do arquivo não corresponde"},
        {"outro CNPJ (Santander)", cobBancoSofisaSantander,
         Trocar(santander, 2, 4, "11444777000161"), "do arquivo não corresponde"},
        {"outro beneficiário (Itaú)", cobBancoSofisaItau, Trocar(itau, 2, 18, "99999999999"),
         "do arquivo não corresponde aos dados do Cedente"},
        {"outra conta (Itaú)", cobBancoSofisaItau, Trocar(itau, 1, 33, "54321"),
         "do arquivo não correspondem"},
        {"valor danificado numa liquidação", cobBancoSofisa, Trocar(proprio, 2, 254, "0000000X"),
         "Linha 2, posições 254 a 266"},
        {"valor danificado numa liquidação (Santander)", cobBancoSofisaSantander,
         Trocar(santander, 2, 153, "00000000X5000"), "Linha 2, posições 153 a 165"},
        {"data danificada numa liquidação (Itaú)", cobBancoSofisaItau,
         Trocar(itau, 2, 111, "31X425"), "Linha 2"},
        {"CNAB 240", cobBancoSofisa, cnab240,
         "Leitura de retorno padrão CNAB 240 não implementada para Banco Sofisa SA!"},
        {"CNAB 240 (Santander)", cobBancoSofisaSantander, cnab240,
         "Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"},
        {"CNAB 240 (Itaú)", cobBancoSofisaItau, cnab240,
         "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.tipo);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // The number must be the form's own again after a failed reading. Through Itaú the file is
        // read under 637, and a layout left that way would print slips of the wrong bank.
        EXPECT_EQ(Banco().Numero(), c.tipo == cobBancoSofisaSantander ? 33
                                    : c.tipo == cobBancoSofisa        ? 637
                                                                      : 341);
    }
}

TEST_F(Sofisa, TabelasDeCodigos) {
    // Every kind a reader produces has a text, except the ones without a code of the bank,
    // which describe as empty; describing never fails.
    const TFxTipoCobranca tipos[] = {cobBancoSofisa, cobBancoSofisaSantander, cobBancoSofisaItau};
    for (TFxTipoCobranca tipo : tipos) {
        SCOPED_TRACE(static_cast<int>(tipo));
        Preparar(tipo);
        // Occurrence codes have two digits, so 0 to 99 covers whatever a file can bring.
        for (int codigo = 0; codigo < 100; ++codigo) {
            const TFxTipoOcorrencia o = Banco().CodOcorrenciaToTipo(codigo);
            const QString texto = Banco().TipoOcorrenciaToDescricao(o);
            // These two kinds stand for an unknown code and for no occurrence, and neither has a
            // text of the bank.
            if (o == toRetornoOutrasOcorrencias || o == toTipoOcorrenciaNenhum) {
                EXPECT_TRUE(texto.isEmpty()) << codigo;
            } else {
                EXPECT_FALSE(texto.isEmpty()) << codigo;
            }
        }
        // The tables answer whatever the format in use.
        b.LayoutRemessa = c240;
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(6), toRetornoLiquidado);
    }
    Preparar(cobBancoSofisa);
    // Code 0 means no occurrence, which is kept apart from an unknown code such as 77.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(0), toTipoOcorrenciaNenhum);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    // The own form answers with the message itself in place of a code, whereas Santander's throws
    // for the same kind further down. A caller can't treat the two alike.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("Liquidação Normal"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRemessaRejeitada, QStringLiteral("XY")),
              QStringLiteral("Código de motivo não reconhecido!"));
    // The fallback text belongs to kinds that carry reasons. A settlement has none, so even an
    // unknown code gives an empty text.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("XY")),
              QString());
    // The numeric overload widens 8 to "08" and finds the same entry as the text would.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 8),
              QStringLiteral("08 Solicitação de baixa para título em float"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(98), toRemessaNaoProtestar);

    Preparar(cobBancoSofisaSantander);
    EXPECT_THROW(Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), EFxBoleto);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRemessaRejeitada),
              QStringLiteral("Entrada Rejeitada - ver motivo"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRemessaRejeitada, QStringLiteral("AB")),
              QStringLiteral("AB Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"));

    Preparar(cobBancoSofisaItau);
    // Through Itaú the fallback keeps the code in front of the text and, as the next check shows,
    // it also answers for a settlement, where the own form gives nothing.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("23")),
              QStringLiteral("23 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("05")),
              QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, QStringLiteral("G1")),
              QStringLiteral("Endereço do sacador incompleto (lei 12.039)"));
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
// Through Itaú the bank reads the shared occurrence table with its own rows in place: each code
// its kind, each kind the text of its first code; an unknown code is another occurrence.
TEST_F(Sofisa, OcorrenciasItauDaTabelaCompartilhada) {
    Preparar(cobBancoSofisaItau);
    struct Propria {
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* texto;
    };
    // These rows differ from the shared table or add to it, and they have to win where both know
    // the code.
    const Propria proprias[] = {
        {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
        {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
        {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
        {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas – Correspondentes"},
        {40, toRetornoTarifaDeRelacaoDasLiquidacoes,
         "40-Tarifa de Entrada (debitada na Liquidação)"},
        {96, toRetornoDebitoMensalTarifasOutrasInstrucoes,
         "96-Tarifa Sobre Instruções – Mês anterior"},
        {97, toRetornoTarifaMensalBaixasCarteira, "97-Tarifa Sobre Baixas – Mês Anterior"},
        {98, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
         "98-Tarifa Sobre Entradas – Mês Anterior"},
    };
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        // The expected answer is built in layers: another occurrence by default, then the shared
        // row, then the bank's own row. The order of the two loops matters, since the later one
        // overwrites the earlier.
        TFxTipoOcorrencia tipo = toRetornoOutrasOcorrencias;
        QString texto;
        for (const OcorrenciaCip400& o : OcorrenciasCip400()) {
            if (o.codigo == codigo) {
                tipo = o.tipo;
                texto = QString::fromUtf8(o.texto);
            }
        }
        for (const Propria& p : proprias) {
            if (p.codigo == codigo) {
                tipo = p.tipo;
                texto = QString::fromUtf8(p.texto);
            }
        }
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(codigo), tipo);
        // The text is looked up by kind and not by code, so this comparison holds only while no
        // two codes with different texts share a kind. Codes without a kind are left to the last
        // check of the test.
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tipo), texto);
        }
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
}

TEST_F(Sofisa, NomesDosArquivosDeRemessa) {
    // The checks sit in a function that returns nothing, as ASSERT_TRUE requires. A failed
    // assertion leaves only this function, so the remaining forms are still tried.
    const auto ConfereNomes = [this] {
        // A new folder for each form starts the counter at 01 again; it is deleted with its files
        // when the function ends.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        // Day 10, month 03 and counter 01, with the date taken from the fixed clock.
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        QFile f(primeiro);
        // An empty file is enough to take the first name, and the next call then has to move on to
        // 02.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(QFileInfo(Banco().CalcularNomeArquivoRemessa()).fileName(),
                  QStringLiteral("cb100302.rem"));
    };
    for (TFxTipoCobranca tipo : {cobBancoSofisa, cobBancoSofisaSantander, cobBancoSofisaItau}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        Preparar(tipo);
        ConfereNomes();
    }
}

}  // namespace
}  // namespace banking
