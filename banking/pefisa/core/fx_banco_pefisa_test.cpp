/*
 * Drives the Pefisa layout through one TFxBoleto, writing remittances and reading returns, and
 * compares the results with reference files, single field positions and expected refusals. The
 * fixture's Preparar puts that shared object into a known state; the constructor calls it, and
 * tests that loop over cases call it again so that no case inherits another's changes. Titles are
 * created after that call, because it empties the list. The refusal cases start from valid input
 * and change one thing, so a failure points at a single check.
 */
#include "banking/pefisa/core/fx_banco_pefisa.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class Pefisa : public testing::TesteDeLeiauteComPagador {
protected:
    Pefisa() { Preparar(); }

    // Can run many times within one test: it empties the title list and sets again what cases
    // alter, such as LayoutRemessa, the inscription type and ResponEmissao. Expected texts depend
    // on the values here, so change them together: CodigoCedente 4567890 shows up in the barcode
    // and in "0001/4567890", and the CEP 1310-100 as 01310100.
    void Preparar() {
        RegistrarLayoutPefisa();
        b.ListadeBoletos.Clear();
        // While this is off, a return that carries another company's code is refused; the end of
        // Retorno400 turns it on to take the beneficiary from the file instead.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps dates taken from the current time equal between runs, which the
        // comparison with a stored file needs.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoPefisa);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.CodigoCedente = QStringLiteral("4567890");
        c.CodigoTransmissao = QStringLiteral("12345678");
        c.SetAgencia(QStringLiteral("0001"));
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Logradouro = QStringLiteral("Rua das Flores");
        c.NumeroRes = QStringLiteral("100");
        c.Cidade = QStringLiteral("São Paulo");
        c.UF = QStringLiteral("SP");
        c.CEP = QStringLiteral("1310-100");
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Pefisa, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // The digits fit a modulo 11 with weights 2 to 7 from the right over "10" and the ten-digit
    // number. For "8": 8 x 2 + 1 x 7 = 23, remainder 1, and 11 - 1 = 10 is written "P". For "2"
    // the sum is 11, remainder 0, digit "0".
    const Caso casos[] = {{"2", "0"}, {"8", "P"}, {"1", "2"}, {"3", "9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("10", c.nossoNumero)),
                  QString::fromLatin1(c.digito));
    }
    TFxTitulo& t = Titulo("10", "8");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("0100000000008 P"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/4567890"));
    EXPECT_EQ(b.Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    const QString barras = b.Banco().MontarCodigoBarras(t);
    // The first three digits are the bank, 174, and the fourth is the currency, 9.
    EXPECT_EQ(barras.left(4), QStringLiteral("1749"));
    // Skips 19 digits: bank and currency (4), check digit (1), due-date factor (4) and amount
    // (10). The 25 left are five zeros, the beneficiary code 4567890, the number 0000000008, the
    // carteira 10 and a last digit that depends on who issues the slip.
    EXPECT_EQ(barras.mid(19), QStringLiteral("0000045678900000000008104"));
    // With the bank as issuer that last digit changes from 4 to 3.
    b.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).right(1), QStringLiteral("3"));
}

TEST_F(Pefisa, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("10", "3");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.CodigoMoraJuros = cjTaxaMensal;
    t1.ValorMoraJuros = 3;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.MultaValorFixo = true;
    t1.PercentualMulta = 3.75;  // 2.5 % of 150.00, written as the even 02
    t1.DataMulta = Dia(2025, 4, 11);
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de 3% ao mês"), QStringLiteral("Após 10 dias, protesto")};
    t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");
    // The second title takes other paths than the first: a company as payer, a lower-case kind, a
    // single message line, a third discount and a minimum payment.
    TFxTitulo& t2 = Titulo("10", "8");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.EspecieDoc = QStringLiteral("ds");
    t2.Mensagem = QStringList{QStringLiteral("Só uma linha")};
    t2.DataDesconto3 = Dia(2025, 4, 18);
    t2.ValorDesconto3 = Currency::FromInt(7);
    t2.TipoPagamento = tpSomente_Valor_Minimo;
    t2.ValorMinPagamento = Currency::FromInt(100);
    t2.QtdePagamentoParcial = 3;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "pefisa/core", "remessa400.rem"));
}

TEST_F(Pefisa, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 2, 382, "000"},
        {"multa fixa de 5,00 sobre 200,00",
         [](TFxBoleto&, TFxTitulo& t) {
             // The layout sends the fine as a whole percentage: 5.00 on 200.00 is 2.5 %, and the
             // tie goes to the even 02, after the code "2".
             t.SetValorDocumento(Currency::FromInt(200));
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         2, 382, "202"},
        {"multa de 3 %", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 3; }, 2, 382, "203"},
        {"desconto antes de 2000",
         [](TFxBoleto&, TFxTitulo& t) {
             // A discount date before 2000 goes out as zeros even though the discount has an
             // amount.
             t.ValorDesconto = Currency::FromInt(1);
             t.DataDesconto = Dia(1999, 12, 31);
         },
         2, 174, "000000"},
        {"juros mensais",
         [](TFxBoleto&, TFxTitulo& t) {
             // A monthly rate becomes an amount per day: 3 % of 100.00 is 3.00 a month, over 30
             // days 0.10, written as 10 cents.
             t.SetValorDocumento(Currency::FromInt(100));
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 3;
         },
         2, 161, "0000000000010"},
        {"espécie OUT", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("OUT"); }, 2,
         148, "99"},
        {"espécie de duas letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("xy"); }, 2, 148, "XY"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"CEP do cedente com máscara", [](TFxBoleto&, TFxTitulo&) {}, 2, 514, "01310100"},
        {"uma linha de mensagem vai no registro 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "2SO UMA "},
        {"sem mensagem não há registro 2", [](TFxBoleto&, TFxTitulo&) {}, 3, 1, "9"},
        {"três linhas, a quarta em branco",
         [](TFxBoleto&, TFxTitulo& t) {
             // The third line starts at 162 because position 1 holds the record type and two lines
             // of 80 characters come before it.
             t.Mensagem =
                 QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
         },
         3, 162, "C"},
        {"beneficiário pessoa física",
         [](TFxBoleto& b, TFxTitulo&) {
             // Type 01 is followed by a 14-position document, so the 11 digits of a CPF get three
             // zeros in front and lose their mask.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
         },
         2, 2, "0100012345678909"},
        {"sacado pessoa jurídica",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Barueri", "SP", "06400-000"});
         },
         2, 219, "0211444777000161"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("10", "3");
        c.preparar(b, t);
        // The detail record is 710 characters wide while the message and trailer records have 400,
        // so the expected width depends on the line.
        EXPECT_TRUE(
            testing::CampoNaPosicao(Linha(c.linha), c.linha == 2 ? 710 : 400, c.pos, c.esperado));
    }
}

TEST_F(Pefisa, RemessaEntradaInvalida) {
    // `mensagem` is a fragment of the expected refusal, enough to tell which check stopped the
    // remittance.
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"espécie fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XYZ"); }, "espécie"},
        {"dias de protesto demais", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"remessa CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {}, "Não implementado CNAB240"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Has to follow Preparar, which sets the format back to c400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("10", "3");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Pefisa, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("pefisa/core", "retorno400.ret");
    LerRetorno(r400);
    // An assertion that ends the test here, since the lines below index four titles.
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000007"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("10"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    // The bank's four-digit reasons cannot match the file's two digits.
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00 - Outros Motivos")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("21")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("21 - Outros Motivos")});
    const TFxTitulo& protesto = b.ListadeBoletos[2];
    EXPECT_EQ(protesto.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);
    // The reason texts depend on the occurrence: the protest instruction has one of its own, where
    // the same code under another occurrence may have none.
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    const TFxTitulo& baixa = b.ListadeBoletos[3];
    // A reason that reads as the number 0 can still match the listed 0000, which this write-off
    // has and the settlement above lacks.
    EXPECT_EQ(baixa.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("0000-Baixa comandada cliente arquivo")});

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case overwrites one field of the good file, given by line and first position, and
    // expects the message for that field. The damaged amount sits in a settlement, and the letter
    // in the reason code is refused as well instead of being read as 0.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00007654321"),
         "Código da Empresa do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"motivo não numérico", Trocar(r400, 3, 321, "A1"), "Linha 3, posições 321 a 322"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
    // Reading the beneficiary from the file keeps its name and branch, which the file lacks.
    Preparar();
    b.LeCedenteRetorno = true;
    // The same replacement was refused above as another company; here it is accepted and stored.
    LerRetorno(Trocar(r400, 1, 27, "00007654321"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));
    EXPECT_EQ(b.Cedente().Agencia(), QStringLiteral("0001"));
    // Twelve positions are read: the 11 replaced characters followed by the 8 that the file
    // already had in the twelfth.
    EXPECT_EQ(b.Cedente().CodigoTransmissao, QStringLiteral("000076543218"));
}

TEST_F(Pefisa, TabelasDeCodigos) {
    // Goes through every two-digit code, so a code left without a text fails here.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
        EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
        // Unlisted codes share the kind "other occurrences", from which the original code cannot
        // be recovered, so only listed codes must survive the round trip.
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    // A kind missing from the table falls back to code 02 but gets an empty text, so it is not
    // described as the occurrence 02.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoTituloEmSer), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QString());
    // Called with the four-digit number itself, the table does find the bank's text.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9001),
              QStringLiteral("9001-Sacado bloqueado por atraso"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 9024),
              QStringLiteral("9024-Identificação do título inválida"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9099),
        QStringLiteral(
            "9099-Preencha o campo de \"conta de cobrança\" no cadastro de carteira por cedente"));
    // These are the remittance codes that must survive both conversions. One dropped from the
    // table would read as toRemessaRegistrar, whose fallback code is 01, and the comparison would
    // fail.
    for (int codigo : {2, 4, 5, 6, 7, 9, 18, 19, 31}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(Banco().CodOcorrenciaToTipoRemessa(codigo)),
                  CodigoDoisDigitos(codigo));
    }
}

}  // namespace
}  // namespace banking
