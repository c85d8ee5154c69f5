/*
 * Checks the BICBANCO layout against worked check digits, field positions and whole files. The
 * fixture turns the boleto b into a known BICBANCO beneficiary; the tests then add titles or load
 * a return, change what they need and compare the outcome. Loops that change b call Preparar again
 * for each case, since b keeps the titles and settings of the case before. Refusals are matched on
 * a piece of the message, so an error about another field does not pass. The return cases also
 * check that the bank number is 237 again after reading, whether it succeeded or not.
 */
#include "banking/bic/core/fx_banco_bic.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("bic/core", nome);
}

// The constructor already prepares b, so a test with a single scenario can add titles at once.
class Bic : public testing::TesteDeLeiauteComPagador {
protected:
    Bic() { Preparar(); }

    // Must set again everything a case may alter, such as the layout, account, modality or
    // transmission code. A case that changes another setting of b needs it restored here, or the
    // change leaks into the next case.
    void Preparar() {
        RegistrarLayoutBic();
        b.ListadeBoletos.Clear();
        // With this off, the return is compared with the beneficiary set below, which the refusals
        // for another beneficiary code and another account depend on.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The remittance header carries the current date, so the clock is fixed to let the output
        // match a stored file.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBicBanco);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Fills in general test data first; the agency, account and codes that follow are the ones
        // the expected digits and barcode are worked out from.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("123");
        c.Modalidade = QStringLiteral("019");
        c.CodigoTransmissao = QStringLiteral("1234567890");
        c.ResponEmissao = tbCliEmite;
    }

    // CalcularDigitoVerificadorArquivo is declared by TFxBancoBic and overrides nothing, so the
    // tests need the concrete type. The cast throws if another layout is in place.
    TFxBancoBic& Bi() { return dynamic_cast<TFxBancoBic&>(b.Banco().BancoClass()); }
};

TEST_F(Bic, DigitosDoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;  // wallet, modality 2-3, code, number: weights 2 to 7
        const char* arquivo;   // modality and number: weights 2 to 9
    };
    // In the printed sum the prefix 0919123 contributes 130, and in the file sum modality 019
    // contributes 81; a one-digit number n adds 2n to each. So 7 gives 144, remainder 1, printed
    // "P", and 95, remainder 7, file digit 4. The numbers are picked to reach the special
    // remainders of both rules.
    const Caso casos[] = {
        {"1", "0", "5"},    // printed remainder 0
        {"7", "P", "4"},    // printed remainder 1
        {"3", "7", "1"},    // file remainder 10
        {"9", "6", "1"},    // file remainder 0
        {"4", "5", "0"},    // file remainder 1
        {"123", "8", "2"},  // the golden file's first title
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo("09", c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromUtf8(c.impresso));
        EXPECT_EQ(Bi().CalcularDigitoVerificadorArquivo(t), QString::fromUtf8(c.arquivo));
    }
    Preparar();
    TFxTitulo& t = Titulo("09", "123");
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/19123000123-8"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // Reads as 2379, check digit 8, factor 1047, amount 0000015000, agency 1234, prefix 0919123,
    // number 000123, account 1234567 and the final 0.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("23798104700000150001234091912300012312345670"));
    // A beneficiary code of more than 3 digits would shift the free field.
    b.Cedente().CodigoCedente = QStringLiteral("1234");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

// Compares a whole remittance of two titles that differ in fine, protest, instruction and
// guarantor, so record order and numbering are covered as well as the fields.
TEST_F(Bic, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    // Five days after the due date, which brings out both "0700" in the instructions and "05" in
    // the protest days.
    t1.SetDataProtesto(Dia(2025, 4, 15));
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("09", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed 24.69 is 20 %
    t2.SeuNumero = QStringLiteral("1002");
    // Given explicitly, so it is used instead of the day after the due date.
    t2.DataMulta = Dia(2025, 4, 25);
    // One digit is enough: the field fills it to "06".
    t2.Instrucao1 = QStringLiteral("6");
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "bic/core", "remessa400.rem"));
    // Writing leaves the titles as they were.
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("DM"));
    // The file carries the rate of 20 %, worked out for the record only; the title keeps its fixed
    // amount.
    EXPECT_DOUBLE_EQ(t2.PercentualMulta, 24.69);
}

TEST_F(Bic, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sem multa", [](TFxTitulo&) {}, 2, 353, "31104250000000000000"},
        {"multa em percentual", [](TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 353,
         "21104250000000000200"},
        {"multa fixa em percentual do documento",
         [](TFxTitulo& t) {
             // With this flag PercentualMulta is an amount in money, so 3.00 on 150.00 must give
             // the same field as the 2 % case above.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
         },
         2, 353, "21104250000000000200"},
        {"data da multa informada",
         [](TFxTitulo& t) {
             t.PercentualMulta = 2;
             // Only the code and the date are compared here: "2" followed by 200425 in place of
             // the default 110425.
             t.DataMulta = Dia(2025, 4, 20);
         },
         2, 353, "2200425"},
        {"sem avalista", [](TFxTitulo&) {}, 3, 148, "  000000000000000"},
        {"avalista CPF",
         [](TFxTitulo& t) {
             // The eleven digits of a CPF are filled with zeros to the 15 positions, after type
             // "01".
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 148, "01000052998224725"},
        {"avalista CNPJ",
         [](TFxTitulo& t) {
             // A CNPJ has 14 digits, so a single zero goes in front of it, after type "02".
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 148, "02045298617000173"},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2,
         328, "06029900"},
        {"textos com acentos",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra ç"); }, 2, 236,
         "LUCIA PERA C "},
        {"espécie com brancos", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral(" DM "); }, 2, 148,
         "01"},
        {"espécie fora da tabela", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("RC"); }, 2,
         148, "RC"},
        {"protesto em 5 dias", [](TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 4, 15)); }, 2, 157,
         "0700"},
        {"outras ocorrências sem protesto",
         [](TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias; }, 2, 157,
         "9999"},
        {"dias de protesto em branco sem protesto", [](TFxTitulo&) {}, 2, 392, "  9"},
        {"sem data de desconto", [](TFxTitulo&) {}, 2, 174, "000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // A fresh title for each case; the case's own change comes after the defaults, so it
        // prevails.
        TFxTitulo& t = Titulo("09", "123");
        c.preparar(t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(Bic, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Values that do not fit are refused, not cut, and the message must name the field. The
    // protest case is 144 days after the due date, beyond what two positions hold.
    const Caso casos[] = {
        {"carteira que não é 09",
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("02")); }, "carteira"},
        {"código de transmissão de 11 dígitos",
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().CodigoTransmissao = QStringLiteral("12345678901");
         },
         "código de transmissão"},
        {"espécie de três letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); }, "espécie"},
        {"modalidade de quatro dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Modalidade = QStringLiteral("1234"); },
         "modalidade"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 9, 1)); }, "dias de protesto"},
        {"instrução de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("123"); }, "instrução 1"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco BICBANCO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    Preparar();
    // Seven digits are refused while the title is being filled, before there is a remittance to
    // write, so this cannot be a row of the table.
    EXPECT_THROW(Titulo("09", "1234567"), EFxBoleto);
}

TEST_F(Bic, Retorno400ComONumeroDoBicOuDoBradesco) {
    const QByteArray r400 = Fixture("retorno400.ret");
    // The 320 file takes the branch that swaps the bank number and the 237 file goes straight to
    // the generic reader. Both must yield the same titles.
    for (const char* numero : {"320", "237"}) {
        SCOPED_TRACE(numero);
        Preparar();
        LerRetorno(Trocar(r400, 1, 77, numero));
        ASSERT_EQ(b.ListadeBoletos.Count(), 3);
        EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
        const TFxTitulo& pago = b.ListadeBoletos[0];
        EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000123"));
        EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
        EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
        // Currency keeps four decimals, so the raw value 25000 is 2.50.
        EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
        EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
        EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
        EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0),
                  QStringLiteral("00-Titulo pago com dinheiro"));
        const TFxTitulo& recusado = b.ListadeBoletos[1];
        EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
        // The code is kept as read, while its description falls back to "Outros Motivos" because
        // the table for this kind has no text for 17.
        EXPECT_EQ(recusado.MotivoRejeicaoComando.value(0), QStringLiteral("17"));
        EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0),
                  QStringLiteral("17 - Outros Motivos"));
        const TFxTitulo& confirmado = b.ListadeBoletos[2];
        EXPECT_EQ(confirmado.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
        EXPECT_EQ(confirmado.DescricaoMotivoRejeicaoComando.value(0),
                  QStringLiteral("00-Ocorrencia aceita"));
        // The layout's number is back after reading a BICBANCO file.
        EXPECT_EQ(Banco().Numero(), 237);
    }

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    // An explicit function that does nothing, because calling an empty std::function would throw.
    auto nada = [](TFxBoleto&) {};
    // The first three cases fail on the bank, the beneficiary code and the account. The last puts
    // an X inside a 13-digit amount and expects the message to give the line and the positions.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("124"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 153, "00000000X5000"), nada,
         "Linha 2, posições 153 a 165"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // Reading ended in an exception here, so for a file numbered 320 this shows that the
        // number is put back on that way out too.
        EXPECT_EQ(Banco().Numero(), 237);
    }
}

TEST_F(Bic, TabelasDeCodigos) {
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidação normal"));
    // Several codes can share a kind: 99 reads as a refused registration, yet the way back gives
    // "03". Going from code to kind and back need not return the same code.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("03"));
    // A code missing from the table becomes toRetornoOutrasOcorrencias, which has a text of its
    // own, so no number from 0 to 99 may end up without a description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A kind outside the table has no text, never another code's.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoChequeDevolvido), QStringLiteral("01"));
    // The code falls back to "01" for this kind, but the description must not follow it and show
    // the text of 01.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    struct Motivo {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    // The text depends on kind and code together: 116 is a payer's statement for one kind and
    // unknown for another. Table texts come out as stored, even where they start with another
    // number, as 77 does, or with none. Unknown codes are padded to two digits, as in "05".
    const Motivo motivos[] = {
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoLiquidado, 116, "116 - Outros Motivos"},
        {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {toRetornoDebitoTarifas, 108, "108 - Outros Motivos"},
        {toRetornoBaixaRejeitada, 77,
         "70-Transferencia para desconto nao permitido para a "
         "carteira"},
        {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
        {toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
    };
    for (const Motivo& m : motivos) {
        SCOPED_TRACE(m.codigo);
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo),
                  QString::fromUtf8(m.texto));
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    // Registration is also the answer for a remittance code the table lacks.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarNumeroControle),
              QStringLiteral("08"));
}

}  // namespace
}  // namespace banking
