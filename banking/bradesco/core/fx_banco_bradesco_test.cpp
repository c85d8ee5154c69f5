/*
 * Checks the Bradesco layout through the public component: remittances written, returns read,
 * digits, bar codes, file names and code tables. One fixture prepares the same beneficiary and a
 * fixed clock for each test, and the parameterised suites derive from it. Writing tests compare
 * whole files with stored references or look at single fields by position. Reading tests load a
 * stored return and inspect the titles it creates. The last tests compare the code answers with
 * the shared tables and with pinned digests, so a change in a table used by several banks shows up
 * here.
 */
#include "banking/bradesco/core/fx_banco_bradesco.h"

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
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

// Reads a stored file of this layout's own test folder as raw bytes, leaving the decoding to the
// caller.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("bradesco/core", nome);
}

// Base of all the suites here. A new object is built for each test and each parameter, so a test
// may change the component freely without affecting the next one.
class Bradesco : public ::testing::Test {
protected:
    Bradesco() { Preparar(b); }

    // The beneficiary of the golden files in a component.
    static void Preparar(TFxBoleto& b) {
        // Registration comes before the bank type is chosen, so that the layout is there to be
        // selected. It runs again for every component prepared, so it has to tolerate being
        // repeated.
        RegistrarLayoutBradesco();
        // A fixed clock keeps the dates and times written to the files the same on every run. With
        // the real one the comparison with the reference files would fail the next day.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBradesco);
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

    // The two titles of the golden remittances.
    void Titulos() {
        TFxTitulo* t = b.CriarTituloNaLista();
        // One digit here and "09" in the second title, so both spellings of the same carteira go
        // through the writer.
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
        // This title has a second discount but no first one, and the other title has the reverse,
        // so each of the two is written without the other.
        t->TipoDesconto2 = tdValorFixoAteDataInformada;
        t->DataDesconto2 = Dia(2025, 4, 5);
        t->ValorDesconto2 = Currency::FromInt(3);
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
        // Raw amounts count ten-thousandths: 12345000 is R$ 1,234.50, and the 5000 further down is
        // R$ 0.50.
        t->SetValorDocumento(Currency::FromRaw(12345000));
        t->Aceite = atSim;
        t->MultaValorFixo = true;
        // With the fixed-value flag set, this is an amount in reais and not a rate, despite the
        // field's name. It equals 2% of 1,234.50, so a layout that only takes a percentage must
        // arrive at 2.00.
        t->PercentualMulta = 24.69;
        t->CodigoMoraJuros = cjTaxaMensal;
        t->ValorMoraJuros = 3;
        t->DataMoraJuros = Dia(2025, 4, 21);
        t->TipoDesconto = tdValorFixoAteDataInformada;
        t->DataDesconto = Dia(2025, 4, 15);
        t->ValorDesconto = Currency::FromInt(10);
        t->ValorDescontoAntDia = Currency::FromRaw(5000);
        t->ValorAbatimento = Currency::FromInt(5);
        // Five days after the due date of 20 April. The layout sends the distance in days, so
        // moving either date changes the file.
        t->SetDataProtesto(Dia(2025, 4, 25));
        t->Mensagem = QStringList{QStringLiteral("Pagável em qualquer banco")};
        TFxDadosNFe nfe;
        // An NF-e key has 44 digits. A shorter one makes the writer refuse the whole remittance,
        // which another test relies on.
        nfe.ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
        t->ListaDadosNFe.push_back(nfe);
        TFxSacado& s = t->Sacado;
        testing::PagadorPessoaJuridica(s, {"Barueri", "SP", "06400-000"});
        s.Complemento = QStringLiteral("sala 3");
        s.Mensagem = QStringLiteral("ver NF");
        testing::DefinirAvalista(s.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Carapicuíba", "SP", "06300-100"});
    }

    // The same number, 17, is used wherever a remittance is generated here, because the reference
    // files were made with it.
    QByteArray Remessa() { return testing::RemessaEmMemoria(b, 17); }

    // Latin-1 maps each byte to one character, so an index into a line is also the byte position
    // in the record. The layout positions checked by the tests depend on that.
    QStringList Linhas() { return DividirLinhas(QString::fromLatin1(Remessa())); }

    // The buffer is filled but not opened before it is handed over, and the layout is not set
    // either. The tests call this with files of both formats.
    void LerRetorno(const char* nome) {
        QBuffer buffer;
        buffer.setData(Fixture(nome));
        b.LerRetorno(&buffer);
    }

    TFxBoleto b;
};

// Compares the whole file with the reference, so any shifted field fails the test, even one that
// no other test looks at.
TEST_F(Bradesco, Remessa400ConfereComArquivoDeReferencia) {
    Titulos();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "bradesco/core", "remessa400.rem"));
    // The message is stored back upper-cased and without accents.
    EXPECT_EQ(b.ListadeBoletos[0].Mensagem.value(0),
              QStringLiteral("NAO RECEBER APOS O VENCIMENTO"));
    // Generating changes the titles themselves. A caller that shows the message after writing the
    // file sees the converted text, not the one it set.
    EXPECT_EQ(b.ListadeBoletos[1].Mensagem.value(0), QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
}

TEST_F(Bradesco, Remessa240ConfereComArquivoDeReferencia) {
    Titulos();
    b.LayoutRemessa = c240;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "bradesco/core", "remessa240.rem"));
}

// Covers the special cases of the 400 detail: a title without number when the bank issues the
// slip, a guarantor without document, and an invoice key of the wrong length. l[1] and l[3] are
// the details of the two titles.
TEST_F(Bradesco, Remessa400EmissaoPeloBancoAvalistaSemDocumentoEChaveInvalida) {
    Titulos();
    TFxTitulo& t = b.ListadeBoletos[1];
    t.ListaDadosNFe.clear();
    t.Sacado.SacadoAvalista.CNPJCPF.clear();
    b.Cedente().ResponEmissao = tbBancoEmite;
    b.ListadeBoletos[0].SetNossoNumero(QString());
    QStringList l = Linhas();
    ASSERT_EQ(l.size(), 6);
    // The check digit is a plain 0 when there is no number. Working it out over carteira 09 and
    // eleven zeros would give 3 instead: 9 times 7 is 63, the remainder by 11 is 8, and 11 minus 8
    // is 3.
    EXPECT_EQ(l[1].mid(70, 12), QString(11, QChar('0')) + QChar('0'));
    // The number 2 has the check digit "P", so the twelfth position must accept a letter.
    EXPECT_EQ(l[3].mid(70, 12), QStringLiteral("00000000002P"));
    EXPECT_EQ(l[3].size(), 400);
    // Without the guarantor's document the first message line takes its place, in capitals
    // without accents; record 7 stays.
    EXPECT_EQ(l[3].mid(334, 60), QStringLiteral("PAGAVEL EM QUALQUER BANCO").leftJustified(60));
    EXPECT_EQ(l[4].left(1), QStringLiteral("7"));

    TFxDadosNFe curta;
    curta.ChaveNFe = QStringLiteral("3525");
    t.ListaDadosNFe.push_back(curta);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(b.GerarRemessaStream(17, buffer), EFxBoleto);
    // The failure must leave nothing in the output, not even the header or the first title, which
    // is valid.
    EXPECT_TRUE(buffer.data().isEmpty());
}

// Values too wide for their field must stop the remittance. Cutting them would shift or falsify
// the record without any notice.
TEST_F(Bradesco, NumeroLongoDemaisEhErro) {
    Titulos();
    b.ListadeBoletos[1].SetDataProtesto(Dia(2025, 9, 7));  // 140 days: does not fit two digits
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(b.GerarRemessaStream(17, buffer), EFxBoleto);
    // Removes the first error, so that the second exception can only come from the account digit.
    b.ListadeBoletos[1].SetDataProtesto(0);
    b.Cedente().ContaDigito = QStringLiteral("12");  // an account digit of two characters
    EXPECT_THROW(b.GerarRemessaStream(17, buffer), EFxBoleto);
    // One buffer serves both attempts, so this shows that neither of them wrote anything.
    EXPECT_TRUE(buffer.data().isEmpty());
}

// Without a fine or a second discount a title needs only the segments P and Q. The second title
// keeps its first discount, which shows that this one alone does not call for another segment.
TEST_F(Bradesco, Remessa240SemDescontosNemMultaSoPeQ) {
    Titulos();
    b.LayoutRemessa = c240;
    for (TFxTitulo* t : {&b.ListadeBoletos[0], &b.ListadeBoletos[1]}) {
        t->PercentualMulta = 0;
        t->TipoDesconto2 = tdNaoConcederDesconto;
    }
    const QStringList l = Linhas();
    // Eight lines: the headers of file and batch, two segments for each of the two titles, and the
    // trailers of batch and file.
    ASSERT_EQ(l.size(), 8);
    const char* segmentos = "PQPQ";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l[2 + i].mid(13, 1), QLatin1String(segmentos + i, 1));
        // The sequence runs on through the batch, from 00001 to 00004, and does not start again
        // with the second title.
        EXPECT_EQ(l[2 + i].mid(8, 5), QString::number(i + 1).rightJustified(5, QChar('0')));
    }
    // The batch trailer counts its own header and itself: four segments plus two make 000006.
    EXPECT_EQ(l[6].mid(17, 6), QStringLiteral("000006"));
}

// Reads three titles with different outcomes from one file: a paid one, a registration with PIX
// data and a refused one. The reason texts asserted here come from the bank's reason lookup.
TEST_F(Bradesco, Retorno400LiquidacaoRejeicaoEPix) {
    LerRetorno("retorno400.ret");
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 4, 15));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The title's 150 plus 1 of interest, the same interest that is checked on its own below.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    // Raw 19000 is R$ 1.90.
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(19000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 15));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("00-Titulo pago com dinheiro"));

    const TFxTitulo& pix = b.ListadeBoletos[1];
    EXPECT_EQ(pix.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(pix.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("P1-Registrado com QR CODE PIX"));
    EXPECT_EQ(pix.QrCode.url, QStringLiteral("pix.bradesco.com.br/qr/v2/cobv/abc"));
    EXPECT_EQ(pix.QrCode.txId, QStringLiteral("txidBradesco0001"));
    EXPECT_TRUE(pix.QrCode.emv.contains(QStringLiteral("pix.bradesco.com.br/qr/v2/cobv/abc")));

    const TFxTitulo& recusado = b.ListadeBoletos[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.ValorDocumento(), Currency::FromInt(20));
    // Only the first three reasons are compared. "00" is kept as received, and since the refused
    // registration does not list it, its text is the unlisted one.
    EXPECT_EQ(recusado.MotivoRejeicaoComando.mid(0, 3),
              (QStringList{QStringLiteral("09"), QStringLiteral("48"), QStringLiteral("00")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.mid(0, 3),
              (QStringList{QStringLiteral("Nosso numero duplicado"), QStringLiteral("CEP Invalido"),
                           QStringLiteral("00 - Outros Motivos")}));
    // The PIX data must stay on the title it came with and not spread to the one before it.
    EXPECT_TRUE(b.ListadeBoletos[0].QrCode.url.isEmpty());
}

// With the complete number asked for, the check digit is joined to the eleven digits: 00000000001
// and 1 give twelve characters. The bank's maximum length must nevertheless be 11 once the reading
// is over.
TEST_F(Bradesco, Retorno400NossoNumeroCompletoVoltaAoTamanho11) {
    b.LerNossoNumeroCompleto = true;
    LerRetorno("retorno400.ret");
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("000000000011"));
    EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 11);
    QStringList linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno400.ret")));
    // Puts another bank's code in the header, so the reading fails. The length must be 11 after an
    // exception too, or the next remittance from the same component would use the wrong width.
    linhas[0].replace(76, 3, QStringLiteral("341"));
    EXPECT_THROW(b.Banco().LerRetorno400(linhas), EFxBoleto);
    EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 11);
}

TEST_F(Bradesco, Retorno400Tipo4AntesDoDetalheRecusaOArquivo) {
    QStringList linhas = DividirLinhas(QString::fromLatin1(Fixture("retorno400.ret")));
    // Moves the fourth line to second place, ahead of every detail, where a type 4 record has no
    // title to belong to.
    linhas.move(3, 1);
    b.LeCedenteRetorno = true;  // the beneficiary checks do not stop the reading first
    const QString nomeAntes = b.Cedente().Nome;
    QBuffer buffer;
    buffer.setData(GravarLinhasArquivo(linhas));
    try {
        b.LerRetorno(&buffer);
        // Reached only if the reading did not throw. Without it the test would pass when the file
        // is accepted.
        ADD_FAILURE();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Linha 2 do arquivo de retorno")));
    }
    // A refused file must leave no trace: no titles, and the beneficiary as it was, even with
    // LeCedenteRetorno on.
    EXPECT_TRUE(b.ListadeBoletos.isEmpty());
    EXPECT_EQ(b.Cedente().Nome, nomeAntes);
}

// The 240 counterpart of the 400 return test. The paid title carries the same number, carteira and
// amounts, so a difference between the two readers shows up as a failure in one of them.
TEST_F(Bradesco, Retorno240LiquidacaoERejeicao) {
    LerRetorno("retorno240.ret");
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 43);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 15));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("09")});
    // The generic CNAB 240 reader asks the bank's own reason table.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Nosso numero duplicado")});
}

// Input of one title and the full printed form expected: carteira, the number padded to eleven
// digits and the check digit.
struct CasoDigito {
    const char* carteira;
    const char* nossoNumero;
    const char* impresso;
};

class BradescoNossoNumero : public Bradesco, public ::testing::WithParamInterface<CasoDigito> {};

TEST_P(BradescoNossoNumero, DigitoEImpressao) {
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira(QLatin1String(GetParam().carteira));
    t->SetNossoNumero(QLatin1String(GetParam().nossoNumero));
    // The printed form is compared as a whole, so the padding and the separators are checked along
    // with the digit.
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(*t), QLatin1String(GetParam().impresso));
}

// Digits worked out by hand: modulus 11, weights 2 to 7 from the right over carteira and
// number; rest 1 gives "P", rest 0 gives "0".
INSTANTIATE_TEST_SUITE_P(Casos, BradescoNossoNumero,
                         ::testing::Values(CasoDigito{"09", "1", "09/00000000001-1"},
                                           CasoDigito{"09", "2", "09/00000000002-P"},
                                           CasoDigito{"09", "3", "09/00000000003-8"},
                                           CasoDigito{"19", "12345678901", "19/12345678901-9"},
                                           CasoDigito{"09", "7", "09/00000000007-0"},
                                           CasoDigito{"06", "100", "06/00000000100-9"}));

// Worked out by hand: factor 1047 (10 April 2025, the factor restarting at 1000 on 22 February
// 2025), free field of agency, carteira, nosso número, account and "0"; general digit modulus 11
// with weights 2 to 9; field digits modulus 10.
struct CasoBarras {
    // Given short and unpadded, so the eleven digits inside the bar code also test the padding.
    const char* nossoNumero;
    const char* barras;
    const char* linha;
};

class BradescoBarras : public Bradesco, public ::testing::WithParamInterface<CasoBarras> {};

// The typed line is built from the bar code just obtained, so a wrong bar code fails both checks.
// Look at the first failure before the second.
TEST_P(BradescoBarras, CodigoDeBarrasELinhaDigitavel) {
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira(QStringLiteral("09"));
    t->SetNossoNumero(QLatin1String(GetParam().nossoNumero));
    t->SetVencimento(Dia(2025, 4, 10));
    t->SetValorDocumento(Currency::FromInt(150));
    const QString barras = b.Banco().MontarCodigoBarras(*t);
    EXPECT_EQ(barras, QLatin1String(GetParam().barras));
    EXPECT_EQ(b.Banco().MontarLinhaDigitavel(barras, *t), QLatin1String(GetParam().linha));
}

// For number 1 the weighted sum is 400, which leaves 4 by 11, so the general digit is 7. Number 2
// adds 2 to the sum: 402 leaves 6, and the digit is 5. The first field of the line is 2379, the
// first five digits of the free field, 12340, and its own digit 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, BradescoBarras,
    ::testing::Values(CasoBarras{"1", "23797104700000150001234090000000000100123450",
                                 "23791.23405 90000.000001 01001.234507 7 "
                                 "10470000015000"},
                      CasoBarras{"2", "23795104700000150001234090000000000200123450",
                                 "23791.23405 90000.000001 02001.234505 5 "
                                 "10470000015000"}));

// The name is "cb", day, month and a two-digit counter. The date is 7 October, so that day and
// month swapped would give a different name.
TEST_F(Bradesco, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071001.rem"));
    // Creates the files 01 and 02 on disk. The counter is taken from what the folder holds, so the
    // next name ends in 03.
    for (int i = 1; i <= 2; ++i) {
        QFile f(pasta.filePath(QStringLiteral("cb0710%1.rem").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071003.rem"));
}

struct CasoMotivo {
    TFxTipoOcorrencia tipo;
    // Text and not a number, because PIX codes such as "P4" must reach the lookup as they are.
    const char* codigo;
    const char* texto;
};

class BradescoMotivos : public Bradesco, public ::testing::WithParamInterface<CasoMotivo> {};

// Calls the bank's own class directly, without a file, so a failure points to the reason tables
// and not to the reading of a return.
TEST_P(BradescoMotivos, Descricao) {
    EXPECT_EQ(b.Banco().BancoClass().CodMotivoRejeicaoToDescricao(
                  GetParam().tipo, QString::fromUtf8(GetParam().codigo)),
              QString::fromUtf8(GetParam().texto));
}

// The cases sit on the edges of the lookup. Fee 90 is a listed code without wording, while 108
// falls between the listed 107 and 110. 116 needs three digits, "ZZ" matches neither list, and
// "10=" keeps the odd separator of the shared table.
INSTANTIATE_TEST_SUITE_P(
    Casos, BradescoMotivos,
    ::testing::Values(
        CasoMotivo{toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
        CasoMotivo{toRetornoBaixadoViaArquivo, "11", "11 - Outros Motivos"},
        CasoMotivo{toRetornoRegistroConfirmado, "P4", "P4-Chave Pix sem Cadastro no DICT"},
        CasoMotivo{toRetornoRegistroConfirmado, "ZZ", "ZZ - Outros Motivos"},
        CasoMotivo{toRetornoRegistroConfirmado, "67", "67-Débito automático agendado"},
        CasoMotivo{toRetornoVencimentoAlterado, "P8",
                   "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
        CasoMotivo{toRetornoRegistroRecusado, "02", "02-Codigo do registro detalhe invalido"},
        CasoMotivo{toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
        CasoMotivo{toRetornoDebitoTarifas, "90", "90-Motivo 90"},
        CasoMotivo{toRetornoDebitoTarifas, "108", "108 - Outros Motivos"},
        CasoMotivo{toRetornoOcorrenciasDoSacado, "116",
                   "116-Pagador aceita/reconhece o faturamento"},
        CasoMotivo{toRetornoLiquidado, "42", "42-Rateio nao efetuado"},
        CasoMotivo{toRetornoOutrasOcorrencias, "01", "01 - Outros Motivos"}));

// The same object answers for both formats: only the component's layout changes halfway through,
// and the next call must already follow it.
TEST_F(Bradesco, CodigosDeOcorrenciaPorLeiaute) {
    TFxBancoClass& l = b.Banco().BancoClass();
    b.LayoutRemessa = c240;
    // In CNAB 240 a return code can stand for a kind named as a remittance one, and the way back
    // must give the same code.
    EXPECT_EQ(l.CodOcorrenciaToTipo(48), toRemessaTransferenciaCarteira);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRemessaTransferenciaCarteira), QStringLiteral("48"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRemessaTransferenciaCarteira),
              QStringLiteral("48-Confirmação de Instrução de Transferência de Carteira/Modalidade "
                             "de Cobrança"));
    // Code 15 means something else in each format. The CNAB 400 half of the test expects
    // toRetornoLiquidadoEmCartorio for it.
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa),
              QStringLiteral("10"));
    // This kind has a code in CNAB 400 but none in CNAB 240, so the answer falls back to "01".
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaOutrasOcorrencias), QStringLiteral("01"));
    b.LayoutRemessa = c400;
    // 66 and 06 both read as a liquidation, but the way back can give only one code, and that must
    // be 06.
    EXPECT_EQ(l.CodOcorrenciaToTipo(66), toRetornoLiquidado);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    // A kind the tables lack keeps the code it is given, but never the text of another code.
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoConfirmacaoPedidoExclNegativacao),
              QStringLiteral("74-Confirmação Pedido de Exclusão de Negatativação"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa),
              QStringLiteral("18"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(23), toRemessaTransferenciaCarteira);
    // An unknown remittance code is taken as a registration, whereas an unknown return code
    // becomes toRetornoOutrasOcorrencias.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(77), toRemessaRegistrar);
}

// Field cases of both Bradesco layouts, positions as the bank's CNAB 400 manual and the
// FEBRABAN CNAB 240 give them: one title of R$ 1,234.50 to an accented payer and street.
struct CasoCampo {
    // Printed when a check fails, to tell which case it was.
    const char* nome;
    TFxLayoutRemessa layout;
    testing::Avalista avalista;
    // Chooses how the same fine is given: 24.69 as an amount, or 2 as a percentage of the
    // 1,234.50.
    bool multaFixa;
    bool chavePix;
    // Line (0-based), 1-based position and the text expected there.
    std::vector<std::tuple<int, int, const char*>> esperado;
};

class BradescoCampos : public Bradesco, public ::testing::WithParamInterface<CasoCampo> {};

// Builds one title from the case, writes the remittance and compares only the listed fields, so a
// case can pin a single position without a reference file of its own.
TEST_P(BradescoCampos, RegistroTrazOCampoNaPosicaoDoLeiaute) {
    const CasoCampo& caso = GetParam();
    b.LayoutRemessa = caso.layout;
    if (caso.chavePix) {
        b.Cedente().PIX.Chave = QStringLiteral("Chave@Pix.com.br");
    }
    TFxTitulo& t =
        testing::NovoTitulo(b, "1002", "2", Dia(2025, 4, 20), Currency::FromRaw(12345000));
    t.SetCarteira(QStringLiteral("09"));
    t.MultaValorFixo = caso.multaFixa;
    // Both forms are worth the same for this title. That is why the CNAB 400 cases expect 0200 in
    // either form, while the CNAB 240 ones tell them apart.
    t.PercentualMulta = caso.multaFixa ? 24.69 : 2;
    testing::PagadorPessoaFisica(t.Sacado, {"Carapicuíba", "SP", "06300-100"});
    t.Sacado.Logradouro = QStringLiteral("Rua São Tomé");
    testing::DefinirAvalista(t.Sacado.SacadoAvalista, caso.avalista,
                             {"Carapicuíba", "SP", "06300-100"});
    const QStringList l = Linhas();
    for (const auto& [linha, posicao, texto] : caso.esperado) {
        const QString esperado = QString::fromUtf8(texto);
        // Stops the case before an index past the last line, for instance when a record that was
        // expected is not written.
        ASSERT_LT(linha, l.size()) << caso.nome;
        // The length is taken from the converted text, in characters. An expected text ending in
        // spaces also proves that the field is padded and that nothing runs into it.
        EXPECT_EQ(l[linha].mid(posicao - 1, esperado.size()).toStdString(), texto)
            << caso.nome << ": linha " << linha + 1 << ", posição " << posicao;
    }
    // Every line must already be in capitals, including accented input and the PIX key in mixed
    // case.
    for (const QString& registro : l) {
        EXPECT_EQ(registro, registro.toUpper()) << caso.nome << ": texto fora das capitais";
    }
}

// In the 240 cases the fine starts with 2 for a percentage or 1 for an amount, followed by
// 21042025, the day after the due date, and the value with two decimals. The trailer of the first
// case counts five records: three segments plus the batch header and trailer. Its total, 123450,
// is the title's value in cents.
INSTANTIATE_TEST_SUITE_P(
    Casos, BradescoCampos,
    ::testing::Values(CasoCampo{"240 sem avalista, multa percentual",
                                c240,
                                testing::Avalista::Nenhum,
                                false,
                                false,
                                {{3, 18, "1000012345678909JOSE NINGUEM  "},
                                 {3, 74, "RUA SAO TOME 10  CENTRO "},
                                 {3, 137, "CARAPICUIBA    SP0000000000000000"},
                                 {4, 66, "221042025000000000000200"},
                                 {5, 18, "00000500000100000000000123450000000"}}},
                      CasoCampo{"240 avalista CPF, multa em valor",
                                c240,
                                testing::Avalista::Cpf,
                                true,
                                false,
                                {{3, 154, "1000052998224725CARLOS AVALISTA "},
                                 {4, 66, "121042025000000000002469"}}},
                      CasoCampo{"240 avalista CNPJ com acentos, chave PIX do beneficiário",
                                c240,
                                testing::Avalista::Cnpj,
                                false,
                                true,
                                {{3, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA "},
                                 {4, 66, "2"}}},
                      CasoCampo{"400 sem avalista",
                                c400,
                                testing::Avalista::Nenhum,
                                false,
                                false,
                                {{1, 66, "20200"},
                                 {1, 219, "0100012345678909JOSE NINGUEM  "},
                                 {1, 275, "RUA SAO TOME 10  CENTRO "},
                                 {1, 335, "        "}}},
                      CasoCampo{"400 avalista CPF, multa em valor convertida em percentual",
                                c400,
                                testing::Avalista::Cpf,
                                true,
                                false,
                                {{1, 66, "20200"},
                                 {1, 335, "000052998224725  CARLOS AVALISTA "},
                                 {2, 1, "7RUA B 5 SUL "},
                                 {2, 47, "06300100CARAPICUIBA         SP"}}},
                      CasoCampo{"400 avalista CNPJ com acentos, chave PIX do beneficiário",
                                c400,
                                testing::Avalista::Cnpj,
                                false,
                                true,
                                {{1, 335, "045298617000173  FABRICA AVALISTA SAO LUIS LTDA "},
                                 {2, 1, "7RUA OMEGA 7 VILA SERIA "}}}));

// A remitted title is found again from its own return, with or without the check digit.
TEST_F(Bradesco, RetornoEncontraOTituloRemetido) {
    Titulos();
    for (const char* arquivo : {"retorno240.ret", "retorno400.ret"}) {
        for (const bool completo : {false, true}) {
            // A new component for each combination, so index 0 is the first title of this file and
            // not one left from an earlier reading.
            TFxBoleto retorno;
            Preparar(retorno);
            retorno.LayoutRemessa = QByteArray(arquivo).contains("240") ? c240 : c400;
            retorno.LerNossoNumeroCompleto = completo;
            QBuffer buffer;
            buffer.setData(Fixture(arquivo));
            retorno.LerRetorno(&buffer);
            ASSERT_GE(retorno.ListadeBoletos.Count(), 1);
            // Compares addresses: the search must return the very title held by the sending
            // component, not an equal copy.
            EXPECT_EQ(b.TituloDoRetorno(retorno.ListadeBoletos[0]), &b.ListadeBoletos[0])
                << arquivo << ", completo " << completo;
        }
    }
}

// The return codes of each format it shares with Uniprime, row for row.
TEST_F(Bradesco, TiposDoRetornoCompartilhados) {
    // The layout has to be set before each comparison, because the bank's class reads it at every
    // call and would otherwise check one format's table against the other's answers.
    b.LayoutRemessa = c240;
    testing::ConfereTiposRetorno(b.Banco().BancoClass(), TiposRetornoBradesco240());
    b.LayoutRemessa = c400;
    testing::ConfereTiposRetorno(b.Banco().BancoClass(), TiposRetornoBradesco400());
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Bradesco, RespostasDasTabelasDeCodigos) {
    // The digest tells that some answer changed, not which one. Find the changed row and make sure
    // it is meant for this bank before putting a new value here. Each format has its own digest,
    // so a change in a table common to both alters the two.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c400),
              "505f8017081fce806472ec931cd1a8a57e0ab5c50f5b247f2c2939d19e85d105");
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240),
              "27cf2dfdd64632853acc1d1d7e183172cf8e54095f2cf8fc0e6c17879143e837");
}

}  // namespace
}  // namespace banking
