/*
 * Checks one bank layout from slip fields to remittance and return, comparing exact texts built
 * from fixed beneficiary data. Preparar rebuilds the shared TFxBoleto b and Titulo supplies a
 * title for it; the table-driven tests call Preparar again for each case, so a changed beneficiary
 * or layout doesn't reach the next one. Remittances are compared with a stored file or at single
 * positions, while returns start from a stored file, read whole or altered in one place. The last
 * tests pin the tables that translate occurrence and reason codes.
 */
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class BrasilSicoob : public testing::TesteDeLeiauteComPagador {
protected:
    BrasilSicoob() { Preparar(); }

    // Serves as a reset as well as a setup: it empties the title list and writes again values that
    // cases change, such as Convenio and LayoutRemessa. The layout is registered before
    // SetTipoCobranca asks for it.
    void Preparar() {
        RegistrarLayoutBrasilSicoob();
        b.ListadeBoletos.Clear();
        // With this off, a return is checked against the beneficiary set below; the "outro
        // cedente" case depends on that.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c240;
        // A fixed clock keeps the generated dates and file names the same on any day.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoDoBrasilSICOOB);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Convenio = QStringLiteral("1234567");
        c.CodigoTransmissao = QStringLiteral("7654321");
    }

    // Hides the base method of the same name and fixes its first argument at "17", which returns
    // as the last two digits of the expected barcodes.
    TFxTitulo& Titulo(const char* nossoNumero) {
        TFxTitulo& t = TesteDeLeiauteComPagador::Titulo("17", nossoNumero);
        t.DataProcessamento = Dia(2025, 3, 10);
        return t;
    }
};

TEST_F(BrasilSicoob, NossoNumeroDigitoECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    const Caso casos[] = {{"1", "1"}, {"2", "0"} /* remainder 10 */, {"3", "8"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromUtf8(c.digito));
    }
    Preparar();
    TFxTitulo& t = Titulo("1");
    // The 17 digits are the convênio filled to ten, 0001234567, and the number filled to seven,
    // 0000001.
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("00012345670000001"));
    // A 7-digit convênio is zero-filled to 10: the free field stays 25 long.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("00194104700000150000000000001234567000000117"));
    // A ten-digit convênio takes the places the zeros held. mid(19) skips bank, currency, check
    // digit, due factor and value (3+1+1+4+10), leaving 000000, 1234567890, 0000001 and 17.
    b.Cedente().Convenio = QStringLiteral("1234567890");
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("0000001234567890000000117"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/01234567-8"));
}

TEST_F(BrasilSicoob, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    // An empty file is enough for the name to count as taken, and the counter at its end moves
    // from 01 to 02. Opening is asserted because without the file the next check would test
    // nothing.
    QFile f(pasta.filePath("cb100301.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

TEST_F(BrasilSicoob, Remessa240ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.ValorMoraJuros = 0.5;
    t1.SetDataProtesto(t1.Vencimento() + 15);
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = Titulo("2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral("NP");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(4), "brasilsicoob/core", "remessa240.rem"));
    // Generation writes a code for NP but must leave the title alone, or the second run below
    // would start from different data.
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("NP"));
    // A second file counts only its own titles.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(4), "brasilsicoob/core", "remessa240.rem"));
}

TEST_F(BrasilSicoob, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // Amounts are fixed-width with two implied decimals: interest of 0.5 gives code 2 and
    // 000000000000050 at 118, and a discount of 1 gives eight date zeros and 000000000000100 at
    // 143. The documents at 18 and 154 are a two-digit type and 14 digits, so 02 precedes a CNPJ.
    // The trailing blank in some names checks that padding follows.
    const Caso casos[] = {
        {"sem encargo", nada, 2, 118, "1000000000000000"},
        {"juros sem multa", [](TFxBoleto&, TFxTitulo& t) { t.ValorMoraJuros = 0.5; }, 2, 118,
         "2000000000000050"},
        {"sem protesto", nada, 2, 221, "000"},
        {"desconto sem data: zeros",
         [](TFxBoleto&, TFxTitulo& t) { t.ValorDesconto = Currency::FromInt(1); }, 2, 143,
         "00000000000000000000100"},
        {"IOF em zeros", nada, 2, 166, "000000000000000"},
        {"avalista CNPJ",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 154, "0245298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"sem avalista", nada, 3, 154, "0000000000000000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 3, 129,
         "06029900"},
        {"textos com acentos à esquerda",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 3,
         34, "LUCIA PERA "},
        {"pagador CNPJ",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         3, 18, "0211444777000161"},
        {"beneficiário pessoa física no cabeçalho",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Nome = QStringLiteral("João Açaí"); }, 1, 71,
         "JOAO ACAI "},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         16, "02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 240, c.pos, c.esperado));
    }
}

TEST_F(BrasilSicoob, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // These inputs must be refused, not cut or guessed: "dm" shows that the kind is matched with
    // its case, and eleven digits are one more than the convênio has in the number and barcode.
    const Caso casos[] = {
        {"protesto 150 dias depois do vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 150); },
         "dias de protesto"},
        {"espécie sem código",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, "posições 59 a 60"},
        {"convênio de 11 dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("12345678901"); },
         "convênio"},
        {"remessa CNAB 400", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c400; },
         "CNAB 400 não está disponível para o banco Banco do Brasil (SICOOB)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(BrasilSicoob, Retorno240) {
    const QByteArray r240 = testing::ArquivoDeTeste("brasilsicoob/core", "retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The number stays as the file gives it, 20 digits: 000, the ten-digit convênio and the
    // seven-digit number. That exceeds the seven accepted when issuing, hence a wider limit while
    // reading.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000012345670000001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorIOF, Currency::FromRaw(1000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("01-Liquidação normal")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(recusado.ValorRecebido, Currency());
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08 – Nosso número inválido"),
                           QStringLiteral("16 – Data de vencimento inválida")}));
    // The wider reading length is put back: a 7-digit number still fits, an 8-digit one not.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 7);
    // The beneficiary is taken from the file only when asked.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each row overwrites one stretch of the good file. The damaged amount has an X among the 15
    // characters from 78 to 92, and the message must name exactly that stretch.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro cedente", Trocar(r240, 2, 136, "11444777000161"),
         "do arquivo não corresponde aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r240, 3, 78, "0000000000X5100"),
         "Linha 3, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // The limit has to come back to seven even when reading ends in a refusal, or later titles
        // could take numbers that are too long.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 7);
    }
}

TEST_F(BrasilSicoob, TabelasDeCodigos) {
    // Covers the values two digits can hold. Going from code to type to text shows that unlisted
    // codes also land on a type with a description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAlteracaoSeuNumero), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoDebitoEmConta), QStringLiteral("20"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta),
              QStringLiteral("20-Débito em Conta"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 14),
              QStringLiteral("14 - Identificação da distribuição do bloqueto inválida"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, 90),
              QStringLiteral("90-Baixa automática"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
}

// The reasons of a confirmed entry it shares with Banco do Brasil and others, row for row.
TEST_F(BrasilSicoob, MotivosDeConfirmacaoCompartilhados) {
    testing::ConfereMotivos(Banco(), toRetornoRegistroConfirmado, MotivosConfirmacaoEntrada());
}

}  // namespace
}  // namespace banking
