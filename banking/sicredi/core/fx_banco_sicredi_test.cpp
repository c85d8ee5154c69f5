/*
 * Checks remittance writing, return reading and number building for Sicredi boletos in the CNAB
 * 400 and CNAB 240 layouts. The fixture prepares one TFxBoleto with a fixed clock and a known
 * beneficiary; a test then adds titles or loads a return file, adjusts that shared object and
 * inspects the result. Settings such as the layout, PIX key and clock have to be in place before
 * the call under test, because the output is computed from the object's state at that moment.
 * Whole files are compared with stored references, while narrower tests cut single columns out of
 * the lines. Parameterized fixtures derive from the same base, so their cases start from the same
 * beneficiary.
 */
#include "banking/sicredi/core/fx_banco_sicredi.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/titulos_teste.h"
#include "platform/fxutil/texto.h"

namespace banking {
namespace {

using testing::Dia;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("sicredi/core", nome);
}

// GoogleTest builds a new fixture object for each test and each parameter case, so changes made to
// b, even to its beneficiary or clock, do not leak into the next one.
class Sicredi : public ::testing::Test {
protected:
    Sicredi() { Preparar(b); }

    // The beneficiary of the golden files in a component.
    static void Preparar(TFxBoleto& b) {
        // Runs for each prepared component, several times in one process, so the registration has
        // to tolerate being repeated. It comes before the bank is chosen by SetTipoCobranca below.
        RegistrarLayoutSicredi();
        // A fixed clock keeps the output independent of the day the tests run; with the real time,
        // a byte comparison with a stored file could not stay stable.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobSicred);
        TFxCedente& c = b.Cedente();
        c.Nome = QStringLiteral("Mercearia Sao Joao Ltda");
        // Given with punctuation on purpose: the mismatch message checked in
        // RetornoDeOutroBancoOuCedenteEhRecusado shows the same number as bare digits,
        // 11222333000181.
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.CodigoCedente = QStringLiteral("12345");
        c.SetAgencia(QStringLiteral("0165"));
        c.AgenciaDigito = QStringLiteral("02");
        c.SetConta(QStringLiteral("54321"));
        c.ContaDigito = QStringLiteral("0");
    }

    // The two titles of the golden remittances.
    void Titulos() {
        // A pointer rather than a reference, because t is aimed at the second title further down.
        // The first title is complete by then and is not reached through t again.
        TFxTitulo* t =
            &testing::NovoTitulo(b, "1001", "1001", Dia(2025, 4, 10), Currency::FromInt(150));
        // Three days after the due date of 10 April. Remessa400DetalhesDeInstrucao shortens this
        // to two days and then expects the instruction columns to hold 0000.
        t->SetDataProtesto(Dia(2025, 4, 13));
        // Set in the numeric form. Writing the 400 layout replaces it in the title with the letter
        // B, just as the species DSI below becomes J.
        t->SetCodigoMora(QStringLiteral("2"));
        t->CodigoMoraJuros = cjValorDia;
        t->ValorMoraJuros = 0.05;
        t->DataMoraJuros = Dia(2025, 4, 11);
        t->PercentualMulta = 2;
        t->DataMulta = Dia(2025, 4, 11);
        t->EspecieDoc = QStringLiteral("DSI");
        t->Mensagem = QStringList{QStringLiteral("NAO RECEBER APOS O VENCIMENTO"),
                                  QStringLiteral("juros de 1 por cento ao mes")};
        testing::PagadorPessoaFisica(t->Sacado, {"Porto Alegre", "RS", "90000-000"});

        // Raw currency counts ten-thousandths, so 12345000 is 1234.50. The same scale makes the
        // 19000 expected for the collection expense 1.90.
        t = &testing::NovoTitulo(b, "1002", "1002", Dia(2025, 4, 20), Currency::FromRaw(12345000));
        t->Aceite = atSim;
        // Two fixed discounts with successive deadlines, 10.00 until 15 April and 5.00 until 18
        // April, both before the due date of 20 April.
        t->TipoDesconto = tdValorFixoAteDataInformada;
        t->DataDesconto = Dia(2025, 4, 15);
        t->ValorDesconto = Currency::FromInt(10);
        t->TipoDesconto2 = tdValorFixoAteDataInformada;
        t->DataDesconto2 = Dia(2025, 4, 18);
        t->ValorDesconto2 = Currency::FromInt(5);
        for (int i = 1; i <= 5; ++i) {
            t->Informativo.append(QStringLiteral("linha %1").arg(i));
        }
        TFxSacado& s = t->Sacado;
        testing::PagadorPessoaJuridica(s, {"Canoas", "RS", "92000-000"});
        // The guarantor's postal code comes without a hyphen while the payers' codes have one, so
        // the reference files cover both spellings.
        testing::DefinirAvalista(s.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Canoas", "RS", "92000100"});
        s.SacadoAvalista.Complemento = QStringLiteral("ap 1");
    }

    // Generates file number 17 from the current state of b. Writing also changes the titles, so a
    // test that needs their original species or interest code must read them before this call.
    QByteArray Remessa() { return testing::RemessaEmMemoria(b, 17); }

    // The buffer is handed over closed: QBuffer ignores setData while it is open, and opening it
    // is left to b.LerRetorno.
    void LerRetorno(const char* nome) {
        QBuffer buffer;
        buffer.setData(Fixture(nome));
        b.LerRetorno(&buffer);
    }

    TFxBoleto b;
};

TEST_F(Sicredi, Remessa400ConfereComArquivoDeReferencia) {
    Titulos();
    // The comparison must come first, since the letters checked below appear in the titles only as
    // a result of generating the file.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "sicredi/core", "remessa400.rem"));
    // The writer leaves the bank's letters in the title.
    EXPECT_EQ(b.ListadeBoletos[0].EspecieDoc, QStringLiteral("J"));
    EXPECT_EQ(b.ListadeBoletos[0].CodigoMora(), QStringLiteral("B"));
    EXPECT_EQ(b.ListadeBoletos[1].EspecieDoc, QStringLiteral("A"));
}

TEST_F(Sicredi, Remessa240ConfereComArquivoDeReferencia) {
    Titulos();
    // Needed before Remessa(); with LayoutRemessa left alone, the same titles produce the 400
    // layout, as the previous test shows.
    b.LayoutRemessa = c240;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "sicredi/core", "remessa240.rem"));
}

TEST_F(Sicredi, Remessa400DetalhesDeInstrucao) {
    Titulos();
    TFxTitulo& t = b.ListadeBoletos[0];
    t.OcorrenciaOriginal.Tipo = toRemessaBaixar;  // a write-off carries no message record
    t.SetDataProtesto(Dia(2025, 4, 12));          // two days: no protest instruction
    b.Cedente().PIX.Chave = QStringLiteral("chave@pix.com.br");
    t.QrCode.txId = QStringLiteral("txIdMisto01");
    const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa()));
    EXPECT_EQ(linhas[1].mid(108, 2), QStringLiteral("02"));
    EXPECT_EQ(linhas[1].mid(156, 4), QStringLiteral("0000"));
    // Column 6 holds H when the beneficiary has a PIX key.
    EXPECT_EQ(linhas[1].mid(5, 1), QStringLiteral("H"));
    ASSERT_EQ(linhas[2].left(1), QStringLiteral("8"));  // PIX record right after record 1
    // The txid is right-aligned in 35 columns, so its 11 characters follow 24 blanks. It is also
    // capitalised here, whereas the 240 layout keeps the case as given.
    EXPECT_EQ(linhas[2].mid(40, 35), QStringLiteral("TXIDMISTO01").rightJustified(35));
    // The last six columns number the records through the whole file; this is the third line,
    // after the header and the first title.
    EXPECT_EQ(linhas[2].right(6), QStringLiteral("000003"));
}

TEST_F(Sicredi, Remessa400NegativoOuLongoDemaisEhErro) {
    Titulos();
    // 150 days to protest does not fit two digits: refused, never cut.
    b.ListadeBoletos[0].SetDataProtesto(Dia(2025, 9, 7));
    // The stream is opened by the test so that only GerarRemessaStream sits inside EXPECT_THROW,
    // and a failure in the preparation cannot pass for the expected refusal.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(b.GerarRemessaStream(17, buffer), EFxBoleto);
}

TEST_F(Sicredi, Remessa240ComChavePixNumeraQuatroSegmentos) {
    Titulos();
    b.LayoutRemessa = c240;
    b.Cedente().PIX.Chave = QStringLiteral("Chave@Pix.com.br");
    b.ListadeBoletos[1].QrCode.txId = QStringLiteral("TxIdMisto02");
    b.ListadeBoletos[1].OcorrenciaOriginal.Tipo = toRemessaExcluirNegativacaoSerasa;
    const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa()));
    // Twelve lines are the file and batch headers, four segments for each of the two titles, and
    // the batch and file trailers.
    ASSERT_EQ(linhas.size(), 12);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(linhas[2 + i].mid(8, 5), QString::number(i + 1).rightJustified(5, QChar('0')));
    }
    // The first title gets its segment Y too, although this test gives a txid only to the second
    // one. The beneficiary's key is enough to produce the segment.
    EXPECT_EQ(linhas[5].mid(13, 1), QStringLiteral("Y"));
    EXPECT_EQ(linhas[9].mid(81, 77).trimmed(), QStringLiteral("Chave@Pix.com.br"));
    EXPECT_EQ(linhas[9].mid(158, 35).trimmed(), QStringLiteral("TxIdMisto02"));
    EXPECT_EQ(linhas[6].mid(15, 2), QStringLiteral("75"));
    EXPECT_EQ(linhas[6].mid(220, 1), QStringLiteral("9"));
    // The batch trailer counts its own header and trailer along with the segments, 1 + 8 + 1 = 10.
    // The file trailer below counts all 12 lines.
    EXPECT_EQ(linhas[10].mid(17, 6), QStringLiteral("000010"));
    EXPECT_EQ(linhas[11].mid(23, 6), QStringLiteral("000012"));
}

TEST_F(Sicredi, Retorno400LiquidacaoRejeicaoEPix) {
    LerRetorno("retorno400.ret");
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 4, 15));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // Nine characters: a leading zero, year 25, generation byte 2 and the sequence 01001. The
    // printed form of the same number is 25/201001-6.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("025201001"));
    // The 400 reading keeps the field at its full ten columns, trailing blanks included. The 240
    // reading gives 1001 without them, so the two cannot be compared without trimming.
    EXPECT_EQ(pago.NumeroDocumento, QStringLiteral("1001      "));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The 150.00 of the document plus 1.00 of interest, which is also checked on its own below.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(19000));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DSI"));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 15));
    // One line may carry several two-character reasons; they are split in file order and each
    // description has the same index as its code.
    EXPECT_EQ(pago.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("00"), QStringLiteral("05"), QStringLiteral("12")}));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("00-Ocorrência aceita, liquidação normal"));

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.ValorDocumento(), Currency::FromRaw(12345000));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("A1-Praça do sacado não cadastrada")});

    const TFxTitulo& pix = b.ListadeBoletos[2];
    EXPECT_EQ(pix.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(pix.EspecieDoc, QStringLiteral("OS"));
    EXPECT_EQ(pix.QrCode.txId, QStringLiteral("txidSicredi0001"));
    EXPECT_EQ(pix.QrCode.url, QStringLiteral("pix.sicredi.com.br/qr/v2/cobv/abc"));
    EXPECT_EQ(pix.QrCode.emv, QStringLiteral("00020101021226"));
    // The titles just read hold nine-character numbers, but the limit on the bank object has to be
    // five once reading is over. It is shared state, so a wider value left behind would reach
    // whatever uses the same object next.
    EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 5);
}

TEST_F(Sicredi, Retorno240LiquidacaoRejeicaoEPix) {
    // LayoutRemessa is not set here, so the reader has to recognise the 240 layout from the
    // content of the file.
    LerRetorno("retorno240.ret");
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 43);
    // The file's own credit date is separate from each title's: this one is 16 April, while the
    // paid title below was credited on 15 April.
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 4, 16));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("025201001"));
    EXPECT_EQ(pago.NumeroDocumento, QStringLiteral("1001"));
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 15));
    // A plain settlement has no reasons here, so the list must be empty rather than hold blank or
    // zero codes.
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    // The registration with PIX comes second and the refused title third, the reverse of the 400
    // fixture, so indexes cannot be carried over between the two tests.
    const TFxTitulo& pix = b.ListadeBoletos[1];
    EXPECT_EQ(pix.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // A registration has no credit: the bank writes zeros there.
    EXPECT_EQ(pix.DataCredito, 0);
    EXPECT_EQ(pix.QrCode.txId, QStringLiteral("txidSicredi0002"));
    EXPECT_EQ(pix.QrCode.url, QStringLiteral("pix.sicredi.com.br/qr/v2/cobv/def"));
    EXPECT_EQ(pix.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("P1 -  Confirmado COM QrCode")});

    const TFxTitulo& recusado = b.ListadeBoletos[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("05 - Código de movimento inválido")});
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("12345"));
    EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 5);
}

TEST_F(Sicredi, RetornoDeOutroBancoOuCedenteEhRecusado) {
    QStringList linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno400.ret")));
    // Columns 77 to 79 of the header identify the bank; replacing them with 237 makes an otherwise
    // valid file belong to another bank.
    linhas[0].replace(76, 3, QStringLiteral("237"));
    b.NomeArqRetorno = QStringLiteral("ret.txt");
    // A try block instead of EXPECT_THROW, because the message is checked as well. ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        b.Banco().LerRetorno400(linhas);
        ADD_FAILURE();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("ret.txtnão é um arquivo de retorno do Sicredi"));
    }
    // The five-digit limit must hold after a refused read too, not just after a complete one.
    EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 5);
    // The file carries beneficiary code 12345, so configuring 54321 must cause a refusal that
    // leaves the title list empty. The right code is restored afterwards so that the next checks
    // fail on the document alone.
    b.Cedente().CodigoCedente = QStringLiteral("54321");
    QBuffer buffer;
    buffer.setData(Fixture("retorno400.ret"));
    EXPECT_THROW(b.LerRetorno(&buffer), EFxBoleto);
    EXPECT_TRUE(b.ListadeBoletos.isEmpty());
    // Another beneficiary's CNPJ, or a CPF, under this account is refused before any title.
    b.Cedente().CodigoCedente = QStringLiteral("12345");
    // Both values fill the 14 columns of the header field; the CPF does so with three leading
    // zeros, 000 followed by 52998224725.
    for (const char* documento : {"99999999000191", "00052998224725"}) {
        // The lines are loaded afresh on each pass, so each document is tried on an unmodified
        // file.
        linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno400.ret")));
        linhas[0].replace(31, 14, QLatin1String(documento));
        QBuffer outro;
        // The text goes back to Latin-1 with CRLF line ends, matching the way it was decoded;
        // UTF-8 would turn accented letters into two bytes and shift the columns after them.
        outro.setData(linhas.join(QStringLiteral("\r\n")).toLatin1());
        try {
            b.LerRetorno(&outro);
            ADD_FAILURE() << documento;
        } catch (const EFxBoleto& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do "
                                     "Cedente (CNPJ\\CPF: 11222333000181)!")
                          .arg(QLatin1String(documento)));
        }
        EXPECT_TRUE(b.ListadeBoletos.isEmpty());
    }
}

TEST_F(Sicredi, CabecalhoDeRetornoComCpf) {
    // The beneficiary taken from the file.
    b.LeCedenteRetorno = true;
    QStringList linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno400.ret")));
    // The three leading zeros mark a CPF in the 14-column field: the type becomes pFisica and the
    // stored number has 11 digits.
    linhas[0].replace(31, 14, QStringLiteral("00052998224725"));
    b.Banco().LerRetorno400(linhas);
    EXPECT_EQ(b.Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(platform::fxutil::SomenteNumeros(b.Cedente().CNPJCPF()),
              QStringLiteral("52998224725"));
    // A document of zeros keeps the number from the previous read, while the type goes to
    // pJuridica. This step depends on the read above having stored the CPF in the same object.
    linhas[0].replace(31, 14, QString(14, QChar('0')));
    b.Banco().LerRetorno400(linhas);
    EXPECT_EQ(b.Cedente().TipoInscricao(), pJuridica);
    EXPECT_EQ(platform::fxutil::SomenteNumeros(b.Cedente().CNPJCPF()),
              QStringLiteral("52998224725"));
}

// One beneficiary and sequence with the printed number they must give. The posto is set through
// AgenciaDigito, and only the year of the document date varies.
struct CasoNossoNumero {
    const char* agencia;
    const char* posto;
    const char* cedente;
    int ano;
    const char* geracao;
    const char* sequencia;
    const char* impresso;
};

class SicrediNossoNumero : public Sicredi, public ::testing::WithParamInterface<CasoNossoNumero> {};

// The check digit covers agency, posto, beneficiary, year, generation byte and sequence,
// zero-padded to 4, 2, 5, 2, 1 and 5 digits. For 0165 02 12345 25 2 01001, weights 2 to 9 repeated
// from the right give 203; the remainder by 11 is 5, and 11 - 5 = 6.
TEST_P(SicrediNossoNumero, DigitoEImpressao) {
    const CasoNossoNumero& c = GetParam();
    b.Cedente().SetAgencia(QLatin1String(c.agencia));
    b.Cedente().AgenciaDigito = QLatin1String(c.posto);
    b.Cedente().CodigoCedente = QLatin1String(c.cedente);
    TFxTitulo* t = b.CriarTituloNaLista();
    t->DataDocumento = Dia(c.ano, 6, 1);
    t->SetCodigoGeracao(QLatin1String(c.geracao));
    t->SetNossoNumero(QLatin1String(c.sequencia));
    // Two of the cases cover edges of the rule. The one with posto 15 sums to 364, remainder 1,
    // and the resulting 10 is printed as 0. The posto AB adds nothing to its sum of 117, so the
    // remainder 7 gives 4; its beneficiary 333 counts as 00333.
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(*t), QLatin1String(c.impresso));
}

// Digits worked out by hand with modulus 11, weights 2 to 9 from the right.
INSTANTIATE_TEST_SUITE_P(
    Casos, SicrediNossoNumero,
    ::testing::Values(CasoNossoNumero{"0165", "02", "12345", 2025, "2", "1001", "25/201001-6"},
                      CasoNossoNumero{"0100", "00", "00001", 2024, "2", "1", "24/200001-6"},
                      CasoNossoNumero{"3042", "15", "98765", 2023, "3", "54321", "23/354321-0"},
                      CasoNossoNumero{"0165", "02", "12345", 2025, "9", "99999", "25/999999-4"},
                      CasoNossoNumero{"0710", "AB", "333", 2024, "2", "10", "24/200010-4"}));

// When the bank issues the boleto, a title without a number prints as an empty string instead of a
// number made of zeros. Once the number and the code 252 are known, it prints like one issued by
// the beneficiary.
TEST_F(Sicredi, NossoNumeroEmitidoPeloBanco) {
    b.Cedente().ResponEmissao = tbBancoEmite;
    TFxTitulo* t = b.CriarTituloNaLista();
    t->DataDocumento = Dia(2025, 6, 1);
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(*t), QString());
    t->SetNossoNumero(QStringLiteral("1001"));
    // Year and byte together: 25 is the year and 2 the generation byte, giving the same
    // 25/201001-6 as the parameterized case that sets the byte alone.
    t->SetCodigoGeracao(QStringLiteral("252"));
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(*t), QStringLiteral("25/201001-6"));
    EXPECT_EQ(b.Banco().MontarCampoCodigoCedente(*t), QStringLiteral("0165.02.12345"));
}

// A code is either one byte or a two-digit year followed by the byte. Byte 1 is refused in both
// forms, and so is a year that is not numeric.
TEST_F(Sicredi, CodigoDeGeracaoAceitaOByteOuAnoEByte) {
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCodigoGeracao(QStringLiteral("9"));
    t->SetCodigoGeracao(QStringLiteral("254"));
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("254"));
    EXPECT_THROW(t->SetCodigoGeracao(QStringLiteral("1")), EFxBoleto);
    EXPECT_THROW(t->SetCodigoGeracao(QStringLiteral("251")), EFxBoleto);
    EXPECT_THROW(t->SetCodigoGeracao(QStringLiteral("A52")), EFxBoleto);
    // A refused code must leave the previous one untouched, so the last accepted value is still
    // there after three exceptions.
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("254"));
}

struct CasoBarras {
    const char* modalidade;
    int indice;
    const char* barras;
};

class SicrediBarras : public Sicredi, public ::testing::WithParamInterface<CasoBarras> {};

// Both titles are created for each case and indice picks one, so the expected bars depend on the
// dates and values set in Titulos().
TEST_P(SicrediBarras, CodigoDeBarras) {
    Titulos();
    b.Cedente().Modalidade = QLatin1String(GetParam().modalidade);
    const QString barras = b.Banco().MontarCodigoBarras(b.ListadeBoletos[GetParam().indice]);
    EXPECT_EQ(barras, QLatin1String(GetParam().barras));
}

// The first code splits into 748, 9, check digit 3, due factor 1047, value 0000015000 and a
// 25-digit free field. The factor is 1000 for 22 February 2025, and 10 April is 47 days later. The
// free field holds 1, 1, 25201001-6, 0165, 02, 12345, 1, 0 and its own digit 6. An empty modality
// yields 1 as its first digit, and " 3 " is trimmed to 3.
INSTANTIATE_TEST_SUITE_P(
    Casos, SicrediBarras,
    ::testing::Values(CasoBarras{"", 0, "74893104700000150001125201001601650212345106"},
                      CasoBarras{" 3 ", 1, "74893105700001234503125201002401650212345105"}));

// The name is the beneficiary code, one character for the month and two digits for the day.
// October is the letter O and March the digit 3, so 7 October gives 12345O07 and 5 March gives
// 12345305.
TEST_F(Sicredi, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    // Leaves an empty file in the folder, since the name calculation looks only for existing
    // names. The lambda returns nothing, as ASSERT_TRUE requires of the function it is used in.
    auto criar = [&pasta](const QString& nome) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("12345O07.crm"));
    criar(QStringLiteral("12345O07.crm"));
    // Asking for a name does not create the file, so the answer moves on only after the test has
    // created the previous one: crm, then rm1 to rm9.
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("12345O07.rm1"));
    for (int i = 1; i <= 9; ++i) {
        criar(QStringLiteral("12345O07.rm%1").arg(i));
    }
    // From the tenth repetition the extension drops its r, m10 instead of rm10, which keeps it at
    // three characters.
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("12345O07.m10"));
    b.Relogio = [] { return QDateTime(QDate(2025, 3, 5), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("12345305.crm"));
    // A name set explicitly replaces the calculated one and is still placed in the remittance
    // folder.
    b.NomeArqRemessa = QStringLiteral("fixo.crm");
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("fixo.crm"));
}

// The layout and the occurrence belong to the case because the same reason code may have different
// texts, or none of its own, under another layout or occurrence.
struct CasoMotivo {
    TFxLayoutRemessa layout;
    TFxTipoOcorrencia tipo;
    const char* codigo;
    const char* texto;
};

class SicrediMotivos : public Sicredi, public ::testing::WithParamInterface<CasoMotivo> {};

TEST_P(SicrediMotivos, Descricao) {
    b.LayoutRemessa = GetParam().layout;
    // UTF-8 decoding is needed for the accented letters in the expected texts. The comparison is
    // exact, so spacing and capitals count.
    EXPECT_EQ(b.Banco().BancoClass().CodMotivoRejeicaoToDescricao(
                  GetParam().tipo, QString::fromUtf8(GetParam().codigo)),
              QString::fromUtf8(GetParam().texto));
}

// C6 differs by a capital between a settlement and a refused write-off. Short codes are padded, 7
// to 07 and X to 0X, but D stays a single letter for the protest instruction. In the 240 layout,
// 14 means protested only for a write-off and falls to the general text for a settlement.
INSTANTIATE_TEST_SUITE_P(
    Casos, SicrediMotivos,
    ::testing::Values(
        CasoMotivo{c400, toRetornoInstrucaoRejeitada, "A1", "A1-Praça do sacado não cadastrada"},
        CasoMotivo{c400, toRetornoInstrucaoRejeitada, "99", "99 - Motivos não identificados"},
        CasoMotivo{c400, toRetornoLiquidado, "C6", "C6-Título já Liquidado"},
        CasoMotivo{c400, toRetornoBaixaRejeitada, "C6", "C6-Título já liquidado"},
        CasoMotivo{c400, toRetornoRegistroRecusado, "7", "07 - Outros Motivos"},
        CasoMotivo{c400, toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
        CasoMotivo{c400, toRetornoConfExclusaoNegativacao, "X", "0X - Motivos não identificados"},
        CasoMotivo{c240, toRetornoRegistroRecusado, "P6", "P6 -  txid em duplicidade/invalido"},
        CasoMotivo{c240, toRetornoRegistroRecusado, "ZZ", "ZZ - Outros motivos"},
        CasoMotivo{c240, toRetornoRegistroRecusado, "70", "70 - Outros motivos"},
        CasoMotivo{c240, toRetornoBaixado, "14", "14 - Protestado"},
        CasoMotivo{c240, toRetornoLiquidado, "14", "14 - Outros motivos"},
        CasoMotivo{c240, toRetornoLiquidado, "61", "61 - Liquidação PIX "},
        CasoMotivo{c240, toRetornoDebitoTarifas, "S5", "S5 - Tarifa de Exclusão Negativação"},
        CasoMotivo{c240, toRetornoDebitoTarifas, "07", "07 - Outros motivos"}));

TEST_F(Sicredi, CodigosDeOcorrenciaPorLeiaute) {
    // One reference serves both halves of the test: the bank class looks at the layout of b on
    // each call, so changing LayoutRemessa changes its answers without fetching it again.
    TFxBancoClass& l = b.Banco().BancoClass();
    b.LayoutRemessa = c400;
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoIntensaoPagamento),
              QStringLiteral("07-Intenção de pagamento"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(24), toRetornoEntradaRejeitaCEPIrregular);
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // A kind the tables lack keeps the code it is given, but never the text of another code.
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02-Entrada Confirmada"));
    b.LayoutRemessa = c240;
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoIntensaoPagamento),
              QStringLiteral("91-Intenção de pagamento"));
    // The same number that meant an irregular postal code under the 400 layout is a withdrawal
    // from the registry office here, so codes must not be interpreted before the layout is set.
    EXPECT_EQ(l.CodOcorrenciaToTipo(24), toRetornoRetiradoDeCartorio);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoBaixado), QStringLiteral("09"));
    // An unlisted remittance code maps to the general kind rather than failing, as 99 does for
    // returns above.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(l.CompOcorrenciaOutrosDadosToCodigo(TCompCarteiraCobranca), QStringLiteral("F"));
}

// Field cases of both Sicredi layouts, positions as the bank's CNAB 400 manual and the
// FEBRABAN CNAB 240 give them: one title of R$ 1,234.50 to an accented payer and street.
struct CasoCampo {
    // Used only in failure messages, to tell which case broke.
    const char* nome;
    TFxLayoutRemessa layout;
    testing::Avalista avalista;
    bool multaFixa;
    bool chavePix;
    // Line (0-based), 1-based position and the text expected there.
    std::vector<std::tuple<int, int, const char*>> esperado;
};

class SicrediCampos : public Sicredi, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(SicrediCampos, RegistroTrazOCampoNaPosicaoDoLeiaute) {
    const CasoCampo& caso = GetParam();
    b.LayoutRemessa = caso.layout;
    // Only the key is conditional. The txid is set in all cases, so those without a key also show
    // that a txid alone produces no PIX record.
    if (caso.chavePix) {
        b.Cedente().PIX.Chave = QStringLiteral("Chave@Pix.com.br");
    }
    TFxTitulo& t =
        testing::NovoTitulo(b, "1002", "1002", Dia(2025, 4, 20), Currency::FromRaw(12345000));
    t.QrCode.txId = QStringLiteral("TxIdMisto02");
    t.MultaValorFixo = caso.multaFixa;
    // 24.69 is 2 percent of 1234.50. The 240 cases with a fixed fine and with a percentage
    // therefore expect the same field: code 2, date 21042025 and 000000000000200, meaning 2.00
    // percent.
    t.PercentualMulta = caso.multaFixa ? 24.69 : 2;
    t.DataMulta = Dia(2025, 4, 21);
    testing::PagadorPessoaFisica(t.Sacado, {"Carapicuíba", "SP", "06300-100"});
    // The accents are there to be removed: the records must read RUA SAO TOME and CARAPICUIBA.
    t.Sacado.Logradouro = QStringLiteral("Rua São Tomé");
    testing::DefinirAvalista(t.Sacado.SacadoAvalista, caso.avalista,
                             {"Carapicuíba", "SP", "06300-100"});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(17, buffer);
    const QStringList l = DividirLinhas(QString::fromLatin1(buffer.data()));
    for (const auto& [linha, posicao, texto] : caso.esperado) {
        const QString esperado = QString::fromUtf8(texto);
        // Stops the case before indexing past the end when a record is absent, since the next
        // statement reads that line directly.
        ASSERT_LT(linha, l.size()) << caso.nome;
        // Only as many characters as the expected text has are compared, counted after decoding so
        // an accented letter counts once. Trailing blanks in a case are significant: they prove
        // that the field ends there.
        EXPECT_EQ(l[linha].mid(posicao - 1, esperado.size()).toStdString(), texto)
            << caso.nome << ": linha " << linha + 1 << ", posição " << posicao;
    }
    // Every record is in capitals but the PIX key and txid of segment Y.
    for (QString registro : l) {
        if (caso.layout == c240 && registro.mid(13, 1) == QLatin1String("Y")) {
            // 77 columns of key and 35 of txid make 112, starting at column 82. Blanking them
            // leaves the rest of segment Y under the capitals rule.
            registro.replace(81, 112, QString(112, QChar(' ')));
        }
        EXPECT_EQ(registro, registro.toUpper()) << caso.nome << ": texto fora das capitais";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SicrediCampos,
    ::testing::Values(CasoCampo{"240 sem avalista nem chave PIX, multa percentual",
                                c240,
                                testing::Avalista::Nenhum,
                                false,
                                false,
                                {{3, 18, "1000012345678909JOSE NINGUEM  "},
                                 {3, 74, "RUA SAO TOME, 10 "},
                                 {3, 137, "CARAPICUIBA    SP0000000000000000 "},
                                 {4, 66, "221042025000000000000200"},
                                 {5, 14, " "}}},
                      CasoCampo{"240 avalista CPF e chave PIX, multa em valor",
                                c240,
                                testing::Avalista::Cpf,
                                true,
                                true,
                                {{3, 34, "JOSE NINGUEM  "},
                                 {3, 154, "1000052998224725CARLOS AVALISTA "},
                                 {4, 66, "221042025000000000000200"},
                                 {5, 14, "Y 0104"},
                                 {5, 82, "Chave@Pix.com.br "},
                                 {5, 159, "TxIdMisto02 "}}},
                      CasoCampo{"240 avalista CNPJ com acentos e chave PIX",
                                c240,
                                testing::Avalista::Cnpj,
                                false,
                                true,
                                {{3, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA "},
                                 {5, 14, "Y"}}},
                      CasoCampo{"400 sem avalista nem chave PIX",
                                c400,
                                testing::Avalista::Nenhum,
                                false,
                                false,
                                {{1, 221, "00012345678909JOSE NINGUEM  "},
                                 {1, 275, "RUA SAO TOME,10,CENTRO,CARAPICUIBA,SP "},
                                 {1, 335, "00000              "},
                                 {2, 1, "9"}}},
                      CasoCampo{"400 avalista CPF e chave PIX, multa em valor",
                                c400,
                                testing::Avalista::Cpf,
                                true,
                                true,
                                {{1, 6, "H"},
                                 {1, 335, "0000000052998224725CARLOS AVALISTA "},
                                 {2, 1, "6"},
                                 {2, 46, "CARLOS AVALISTA"},
                                 {2, 87, "RUA B,5,SUL, "},
                                 {2, 132, "CARAPICUIBA         06300100SP"},
                                 {3, 1, "8"},
                                 {3, 41, "                        TXIDMISTO02"}}},
                      CasoCampo{"400 avalista CNPJ com acentos",
                                c400,
                                testing::Avalista::Cnpj,
                                false,
                                false,
                                {{1, 335, "0000045298617000173FABRICA AVALISTA SAO LUIS LTDA "},
                                 {2, 87, "RUA OMEGA,7,VILA SERIA, "}}}));

// A remitted title is found again from its own return, whatever width the return writes the
// nosso número in (8 digits in segment T, 9 with the digit in a complete reading).
TEST_F(Sicredi, RetornoEncontraOTituloRemetido) {
    Titulos();
    for (const TFxLayoutRemessa layout : {c240, c400}) {
        for (const bool completo : {false, true}) {
            // A separate component reads the return, so b keeps only the titles as they were
            // created and each combination starts with an empty list.
            TFxBoleto retorno;
            Preparar(retorno);
            retorno.LayoutRemessa = layout;
            retorno.LerNossoNumeroCompleto = completo;
            QBuffer buffer;
            buffer.setData(Fixture(layout == c240 ? "retorno240.ret" : "retorno400.ret"));
            retorno.LerRetorno(&buffer);
            ASSERT_GE(retorno.ListadeBoletos.Count(), 1);
            const TFxTitulo& pago = retorno.ListadeBoletos[0];
            ASSERT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
            // Comparing addresses proves that the lookup leads to the title inside b's own list.
            // The forms differ, 1001 in b against 025201001 in the return, so the numbers have to
            // be normalised before they can match.
            EXPECT_EQ(b.TituloDoRetorno(pago), &b.ListadeBoletos[0])
                << "leiaute " << layout << ", completo " << completo;
        }
    }
    TFxTitulo& outro = b.ListadeBoletos[0];
    // Only the number changes, to 1003; the amount and due date still agree with the return. The
    // lookup must then give null instead of settling for a similar title.
    outro.SetNossoNumero(QStringLiteral("1003"));
    TFxBoleto retorno;
    Preparar(retorno);
    retorno.LayoutRemessa = c240;
    QBuffer buffer;
    buffer.setData(Fixture("retorno240.ret"));
    retorno.LerRetorno(&buffer);
    EXPECT_EQ(b.TituloDoRetorno(retorno.ListadeBoletos[0]), nullptr);
}

// A segment U whose credit date is left blank takes the occurrence date as the credit date.
TEST_F(Sicredi, Retorno240SemDataDeCreditoUsaADataDaOcorrencia) {
    b.LayoutRemessa = c240;
    QStringList linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno240.ret")));
    ASSERT_EQ(linhas[5].mid(13, 1), QStringLiteral("U"));
    // Columns 146 to 153 hold the credit date. Blanks and zeros differ here: the unmodified
    // fixture has zeros, and Retorno240LiquidacaoRejeicaoEPix expects a date of 0 from them.
    linhas[5].replace(145, 8, QString(8, QChar(' ')));
    QBuffer buffer;
    buffer.setData(GravarLinhasArquivo(linhas));
    b.LerRetorno(&buffer);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.ListadeBoletos[1].DataCredito, b.ListadeBoletos[1].DataOcorrencia);
    // Without this, the equality above would also hold if both dates had been read as 0.
    EXPECT_GT(b.ListadeBoletos[1].DataCredito, 0);
}

}  // namespace
}  // namespace banking
