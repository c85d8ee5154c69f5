/*
 * Compares the five correspondents with reference files and expected texts, running the same steps
 * for each in a loop. Preparar registers the layouts, empties the title list and selects the type,
 * and must come before any title is added, since the slip object `b` is shared by all rounds of a
 * loop. Titulos then adds the two titles of the remittance, while the barcode test makes its own
 * title and the return test reads them from Bradesco's sample file. SCOPED_TRACE names the
 * correspondent when a check fails.
 */
#include "banking/correspondentesbradesco/core/fx_correspondentes_bradesco.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// The Bradesco correspondents, on the beneficiary and titles of the Bradesco golden files: a
// correspondent's file is Bradesco's with its own header and, for Athena, Multiplica and Petra,
// the details without the beneficiary's identification and without records "2" and "7".
class CorrespondentesBradesco : public testing::TesteDeLeiaute {
protected:
    void Preparar(TFxTipoCobranca tipo) {
        // Both registrations come before SetTipoCobranca, which needs the layout of the chosen
        // type in place.
        RegistrarLayoutBradesco();
        RegistrarLayoutsCorrespondentesBradesco();
        // Without this the titles of the previous round would stay in the list and go into the
        // next correspondent's file.
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        // The header takes its recording date from the slip's clock, so a fixed one is needed for
        // the file to match its reference on any day.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.Nome = QStringLiteral("Mercearia Sao Joao Ltda");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoCedente = QStringLiteral("4567890");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("445566");
        c.Cidade = QStringLiteral("Osasco");
        c.CEP = QStringLiteral("06029-900");
    }

    // The two titles of the Bradesco golden remittance.
    void Titulos() {
        // The two titles differ on purpose in what they fill in: interest as a daily amount or a
        // monthly rate, fine as a percentage or a fixed amount, second or first discount, wallet
        // typed as "9" or "09".
        TFxTitulo* t = b.CriarTituloNaLista();
        t->SetCarteira(QStringLiteral("9"));
        t->SetNossoNumero(QStringLiteral("1"));
        t->SeuNumero = QStringLiteral("SEU1001");
        t->NumeroDocumento = QStringLiteral("1001");
        t->DataDocumento = Dia(2025, 3, 10);
        t->SetVencimento(Dia(2025, 4, 10));
        t->SetValorDocumento(Currency::FromInt(150));
        t->PercentualMulta = 2;
        t->CodigoMoraJuros = cjValorDia;
        t->ValorMoraJuros = 0.05;
        t->DataMoraJuros = Dia(2025, 4, 11);
        t->TipoDesconto2 = tdValorFixoAteDataInformada;
        t->DataDesconto2 = Dia(2025, 4, 5);
        t->ValorDesconto2 = Currency::FromInt(3);
        // Messages here and the guarantor of the second title are material for the records "2" and
        // "7", which Athena, Multiplica and Petra must leave out.
        t->Mensagem =
            QStringList{QStringLiteral("Não receber após o vencimento"),
                        QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%")};
        testing::PagadorPessoaFisica(t->Sacado, {"Osasco", "SP", "06029-900"});

        t = b.CriarTituloNaLista();
        t->SetCarteira(QStringLiteral("09"));
        t->SetNossoNumero(QStringLiteral("2"));
        t->NumeroDocumento = QStringLiteral("1002");
        t->DataDocumento = Dia(2025, 3, 10);
        t->SetVencimento(Dia(2025, 4, 20));
        // The raw value carries four decimals, so 12345000 is 1234.50, and the fixed fine of 24.69
        // below is 2% of it.
        t->SetValorDocumento(Currency::FromRaw(12345000));
        t->Aceite = atSim;
        t->MultaValorFixo = true;
        t->PercentualMulta = 24.69;
        t->CodigoMoraJuros = cjTaxaMensal;
        t->ValorMoraJuros = 3;
        t->DataMoraJuros = Dia(2025, 4, 21);
        t->TipoDesconto = tdValorFixoAteDataInformada;
        t->DataDesconto = Dia(2025, 4, 15);
        t->ValorDesconto = Currency::FromInt(10);
        t->ValorDescontoAntDia = Currency::FromRaw(5000);
        t->ValorAbatimento = Currency::FromInt(5);
        t->SetDataProtesto(Dia(2025, 4, 25));
        t->Mensagem = QStringList{QStringLiteral("Pagável em qualquer banco")};
        TFxDadosNFe nfe;
        nfe.ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
        t->ListaDadosNFe.push_back(nfe);
        TFxSacado& s = t->Sacado;
        testing::PagadorPessoaJuridica(s, {"Barueri", "SP", "06400-000"});
        s.Complemento = QStringLiteral("sala 3");
        s.Mensagem = QStringLiteral("ver NF");
        testing::DefinirAvalista(s.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Carapicuíba", "SP", "06300-100"});
    }
};

TEST_F(CorrespondentesBradesco, Remessa400ConfereComArquivosDeReferencia) {
    struct Caso {
        TFxTipoCobranca tipo;
        const char* arquivo;
    };
    const Caso casos[] = {
        {cobBancoAthenaBradesco, "athena_remessa400.rem"},
        {cobBancoMultiplicaBradesco, "multiplica_remessa400.rem"},
        {cobBancoPetraBradesco, "petra_remessa400.rem"},
        {cobBancoQITechSCD, "qiscd_remessa400.rem"},
        {cobBancoUY3, "uy3_remessa400.rem"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Preparar(c.tipo);
        Titulos();
        // The 17 is the remittance number, written in the header, so it must agree with the one in
        // the reference files.
        EXPECT_TRUE(testing::ConfereComArquivo(testing::RemessaEmMemoria(b, 17),
                                               "correspondentesbradesco/core", c.arquivo));
    }
}

TEST_F(CorrespondentesBradesco, CodigosDeBarrasETextos) {
    struct Caso {
        TFxTipoCobranca tipo;
        const char* banco;
    };
    // The fourth digit is the currency, 9 for the real; the first three are the bank, which stays
    // 237 for the three correspondents under Bradesco's number.
    const Caso casos[] = {{cobBancoAthenaBradesco, "2379"},
                          {cobBancoMultiplicaBradesco, "2379"},
                          {cobBancoPetraBradesco, "2379"},
                          {cobBancoQITechSCD, "3299"},
                          {cobBancoUY3, "4579"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        Preparar(c.tipo);
        TFxTitulo& t = Titulo("09", "1");
        const QString barras = b.Banco().MontarCodigoBarras(t);
        // The check digit after these four depends on the bank number and differs between cases,
        // so it is not compared here.
        EXPECT_EQ(barras.left(4), QString::fromLatin1(c.banco));
        // Bradesco's free field: branch, wallet, number, account and "0".
        EXPECT_EQ(barras.mid(19), QStringLiteral("1234090000000000100123450"));
        // The wallet and the eleven-digit number are the same in all five cases, and so is the
        // check digit, whatever the bank number.
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000001-1"));
    }
    // The loop ended on UY3, so QI SCD has to be selected again before its texts are asked for.
    Preparar(cobBancoQITechSCD);
    EXPECT_EQ(Banco().GetLocalPagamento(), QStringLiteral("Pagável preferencialmente na QI SCD"));
    // Bradesco's names in the reason texts become QI Tech, whatever their case.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("57")),
              QStringLiteral("57-Tarifa reg/pagto QI Tech"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("13")),
              QStringLiteral("13-Tarifa titulo pago no QI Tech"));
    // A reason without Bradesco's name passes through unchanged.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("12")),
              QStringLiteral("12-Tarifa de registro"));
}

TEST_F(CorrespondentesBradesco, Retorno400) {
    // Read once and kept constant: each round changes the bank number in its own copy.
    const QByteArray r237 = testing::ArquivoDeTeste("bradesco/core", "retorno400.ret");
    struct Caso {
        TFxTipoCobranca tipo;
        const char* banco;
    };
    const Caso casos[] = {{cobBancoAthenaBradesco, "237"},
                          {cobBancoMultiplicaBradesco, "237"},
                          {cobBancoPetraBradesco, "237"},
                          {cobBancoQITechSCD, "329"},
                          {cobBancoUY3, "457"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        Preparar(c.tipo);
        LerRetorno(Trocar(r237, 1, 77, c.banco));
        // An ASSERT, because the checks below index the list and must not run on one with fewer
        // titles.
        ASSERT_EQ(b.ListadeBoletos.Count(), 3);
        EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(b.ListadeBoletos[0].ValorRecebido, Currency::FromInt(151));
        // A file under another number is another bank's.
        Preparar(c.tipo);
        // The QByteArray makes this a comparison of text; two char pointers would be compared by
        // address.
        const char* outro = QByteArray(c.banco) == "237" ? "329" : "237";
        EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r237, 1, 77, outro), "banco diferente"));
    }
}

}  // namespace
}  // namespace banking
