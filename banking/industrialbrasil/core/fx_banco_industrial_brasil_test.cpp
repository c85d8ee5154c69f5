/*
 * Checks the bank's layout from the outside, through the slip fields, the barcode, whole
 * remittance and return files and the code tables. The fixture sets up one beneficiary with a
 * fixed clock, and the table-driven tests set it up again for each row, so no title is carried
 * from one case to the next. Remittance tests add titles, build the file and look at fixed
 * positions or compare it with a reference file. Return tests read a stored file, then damage one
 * field at a time and expect the reading to be refused with a message that names the cause.
 */
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// One key serves all the invoices; they differ from each other by number and amount.
const char kChave[] = "35250311222333000181550010000010021000010020";

// The base fixture supplies the titles, the payer and the reading and writing helpers. This class
// adds what is particular to the bank.
class IndustrialBrasil : public testing::TesteDeLeiauteComPagador {
protected:
    IndustrialBrasil() { Preparar(); }

    // Can be run again at any point: it empties the title list and sets back the fields that the
    // cases change, such as the remittance format. Titles from before the call are gone, so a test
    // adds its title afterwards.
    void Preparar() {
        // The layout is registered before the bank type is chosen, because choosing the type is
        // what brings the layout into use.
        RegistrarLayoutIndustrialBrasil();
        b.ListadeBoletos.Clear();
        // With this off, a return is compared with the beneficiary set up below instead of
        // overwriting it. The "outro beneficiário" case depends on that.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The header's date and the names of the remittance files come from the clock, so a
        // running clock would change the expected text every day.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoIndustrialBrasil);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("1234567");
        // The operation differs from the account and the beneficiary code, which are both 1234567,
        // so the barcode shows which of them was used.
        c.Operacao = QStringLiteral("7654321");
    }

    // Gives the title invoices numbered from 1001 with amounts of 100, 200 and so on, so that a
    // lost or swapped invoice shows in the file.
    static void Notas(TFxTitulo& t, int quantas) {
        for (int i = 1; i <= quantas; ++i) {
            t.ListaDadosNFe.push_back({QString::fromLatin1(kChave), Dia(2025, 3, 10),
                                       QString::number(1000 + i), Currency::FromInt(100 * i)});
        }
    }

    // The two titles cover different branches of the remittance: the first has a wallet given by
    // letter, a fixed fine, a protest date and four invoices, the second a wallet given by number,
    // a company as payer, a guarantor with a CNPJ and seven invoices. A change here also changes
    // the reference file.
    void TitulosDaRemessa() {
        TFxTitulo& t1 = Titulo("D", "12345");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.MultaValorFixo = true;
        t1.PercentualMulta = 3;
        t1.ValorMoraJuros = 0.05;
        // The protest date is set from the due date, so the distance stays five days if the due
        // date of the test title moves.
        t1.SetDataProtesto(t1.Vencimento() + 5);
        Notas(t1, 4);
        TFxTitulo& t2 = Titulo("121", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.SeuNumero = QStringLiteral("1002");
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
        Notas(t2, 7);
    }
};

// Each spelling of a wallet must give the same printed number, barcode and position 108.
TEST_F(IndustrialBrasil, CarteirasDigitoECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* campo;
        const char* codigo108;
    };
    // "D", "4" and 110 are one wallet, "6" and 121 the other, everywhere.
    const Caso casos[] = {
        {"D", "12345/110/0000012345-8", "4"},   {"4", "12345/110/0000012345-8", "4"},
        {"110", "12345/110/0000012345-8", "4"}, {"6", "12345/121/0000012345-", "6"},
        {"121", "12345/121/0000012345-", "6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carteira);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, "12345");
        // The comparison covers the start of the text. The rows for 121 end at the hyphen and so
        // leave the check digit open, while those for 110 fix it as 8.
        EXPECT_TRUE(Banco().MontarCampoNossoNumero(t).startsWith(QString::fromUtf8(c.campo)));
        // Offset 23 of the barcode follows the 19 leading digits and the 4 of the branch. Offset 6
        // of the printed field follows "12345/", so both pieces are the wallet's three digits.
        EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(23, 3), QString::fromUtf8(c.campo).mid(6, 3));
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, 108, c.codigo108));
    }
    Preparar();
    TFxTitulo& t = Titulo("D", "12345");
    // Reads as bank 604, currency 9, check digit 1, due factor 1047, amount 0000015000, then
    // branch 1234, wallet 110, operation 7654321, number 0000012345 and digit 8.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("60491104700000150001234110765432100000123458"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/1234567"));
    // Any other wallet is refused on the slip, the barcode and the file alike.
    TFxTitulo& outra = Titulo("112", "1");
    const QString mensagem = QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\"");
    // Both calls are wrapped as functions so that one loop can demand the exception from each.
    // Returning normally is reported as a failure.
    for (auto montar : {std::function<void()>([&] { Banco().MontarCampoNossoNumero(outra); }),
                        std::function<void()>([&] { b.Banco().MontarCodigoBarras(outra); })}) {
        try {
            montar();
            ADD_FAILURE() << "wallet 112";
        } catch (const EFxBoleto& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
    // The list also holds the valid title "D", so one bad wallet is enough to refuse the whole
    // file.
    EXPECT_TRUE(testing::RemessaRecusada(b, 1, "Carteira Inválida."));
}

TEST_F(IndustrialBrasil, Remessa400ConfereComArquivoDeReferencia) {
    TitulosDaRemessa();
    // Compares the complete file, which catches shifts in positions that the field tests below
    // don't look at.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "industrialbrasil/core", "remessa400.rem"));
}

TEST_F(IndustrialBrasil, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxTitulo&) {};
    // The expected texts often run over more than one field. From position 90, "1000000000020001"
    // is the kind of fine (1), the thirteen digits 0000000000200 and the first two positions of
    // what follows. For 2 percent the same stretch has kind 2 and 0000000020000.
    const Caso casos[] = {
        // A fixed fine is its amount, never the document times the rate.
        {"multa fixa",
         [](TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 2;
         },
         2, 90, "1000000000020001"},
        {"multa percentual", [](TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90,
         "2000000002000001"},
        {"sem multa", nada, 2, 90, "0000000000000000"},
        {"sem protesto", nada, 2, 157, "1000"},
        {"protesto em 5 dias", [](TFxTitulo& t) { t.DiasDeProtesto = 5; }, 2, 392, "050"},
        {"sacador sem documento", nada, 2, 2, "0211222333000181"},
        {"sacador CPF",
         [](TFxTitulo& t) {
             // Compare with the row above: without a guarantor's document the beneficiary's own
             // stands at this place, and with one both the type and the number change.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 2, "0300052998224725"},
        {"registro 5 do sacador CPF",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 122, "0300052998224725RUA B 5"},
        // The drawer's name left-aligned like every text field.
        {"nome do sacador",
         [](TFxTitulo& t) { t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Carlos"); }, 2,
         352, "CARLOS "},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2,
         327, "06029900"},
        {"nome com acentos",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2, 235,
         "JOAO AVILA "},
        {"espécie CHQ", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("CHQ"); }, 2, 148, "03"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The change is made on a new title "D" every time, so a row can't inherit a fine or a
        // guarantor from the row before.
        Preparar();
        TFxTitulo& t = Titulo("D", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
}

TEST_F(IndustrialBrasil, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The title is valid before each change, so the refusal can be put down to that one change.
    // 120 days doesn't fit two positions, and in the last row the title stays valid and the format
    // alone is refused.
    const Caso casos[] = {
        {"protesto em 120 dias", c400, [](TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"espécie de três letras", c400, [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie"},
        {"carteira 109", c400, [](TFxTitulo& t) { t.SetCarteira("109"); }, "Carteira Inválida."},
        {"CNAB 240", c240, [](TFxTitulo&) {},
         "A remessa CNAB 240 não está disponível para o banco Industrial do Brasil"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("D", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// The stored file has four titles: a settlement, a refused registration, a confirmed protest order
// and a refused write-off. The second part reads altered copies of it.
TEST_F(IndustrialBrasil, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("industrialbrasil/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // There is room for three codes and two are expected, so an unused place adds no entry. Codes
    // stay text, since "AB" is as valid as "03".
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("03"), QStringLiteral("AB")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("03 - CEP inválido – Não temos cobrador – Cobrador não "
                                          "Localizado"),
                           QStringLiteral("AB - Serviço de \"0\" ou \"5\" e banco cobrador <> "
                                          "zeros")}));
    // 19 confirms the protest order.
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);
    const TFxTitulo& baixa = b.ListadeBoletos[3];
    EXPECT_EQ(baixa.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("AA - Outros motivos"),
                           QStringLiteral("06 - Solicitação de baixa para título não registrado "
                                          "no sistema")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar takes the line and the position, both counted from 1, and the text to put there. The
    // other beneficiary's code appears in the message with the blanks that fill its 20 positions.
    // The damaged amount is 0000000015100, the 151.00 checked above, with one digit replaced by a
    // letter.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro beneficiário", Trocar(r400, 2, 18, "7654321"),
         "O Código de cedente do arquivo 7654321              não é o mesmo do componente "
         "1234567."},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        // A non-digit at 108 stops the reading: nothing of the file is kept.
        {"característica não numérica", Trocar(r400, 3, 108, "X"), "Linha 3, posições 108 a 108"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(IndustrialBrasil, TabelasDeCodigos) {
    // Runs through every code that fits two digits, known or not: each must lead to a text that
    // isn't empty.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(21), toTipoOcorrenciaNenhum);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum),
              QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    // A kind without a code of the bank describes as empty.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("25")),
              QStringLiteral("25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"));
    // A single digit is filled to two before the text is made, while a code of three digits is
    // kept whole. Both get the general text here.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("7")),
              QStringLiteral("07 - Outros motivos"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("116")),
        QStringLiteral("116 - Outros motivos"));
}

// The bank reads the shared occurrence table as it stands: every code its kind and text.
TEST_F(IndustrialBrasil, OcorrenciasDaTabelaCompartilhada) {
    // The text is looked up by type, not by code, so two entries with the same type but different
    // texts would make this test fail.
    for (const OcorrenciaCip400& o : OcorrenciasCip400()) {
        SCOPED_TRACE(o.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(o.codigo), o.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(o.tipo), QString::fromUtf8(o.texto));
    }
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
TEST_F(IndustrialBrasil, NomesDosArquivosDeRemessa) {
    // The lambda returns nothing because the ASSERT macros leave the function they stand in with a
    // plain return. Its temporary folder goes away when it ends.
    const auto ConfereNomes = [this] {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        // Working out a name doesn't create the file. It has to exist on disk before the second
        // call can skip 01 and give 02.
        QFile f(primeiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(QFileInfo(Banco().CalcularNomeArquivoRemessa()).fileName(),
                  QStringLiteral("cb100302.rem"));
    };
    ConfereNomes();
}

}  // namespace
}  // namespace banking
