/*
 * Runs the Santander layout through one boleto object in both directions: titles built in memory
 * become CNAB 400 or CNAB 240 remittances, and return files are read back into titles. Remittances
 * are compared with reference files or checked column by column, while refused returns are made by
 * damaging a good file in one place. The fixture fills in the beneficiary before a test starts,
 * and the helpers add titles to the same list that the writer and the reader use. The remittance
 * loops therefore have to clear that list and prepare the beneficiary again between cases. The
 * layout in use is also state on the boleto, and it selects the record format as well as the code
 * tables.
 */
#include "banking/santander/core/fx_banco_santander.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("santander/core", nome);
}

// The constructor calls Preparar, so a test starts with a complete beneficiary, and the remittance
// loops call it again to undo what a case changed. Preparar restores just the fields it assigns.
// LayoutRemessa is not one of them, so a loop whose cases switch the layout has to set it again
// itself.
class Santander : public testing::TesteDeLeiaute {
protected:
    Santander() { Preparar(); }

    void Preparar() {
        // Registered first, so that the layout is known by the time SetTipoCobranca selects this
        // bank.
        RegistrarLayoutSantander();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobSantander);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("3456"));
        c.AgenciaDigito = QStringLiteral("7");
        c.SetConta(QStringLiteral("1300123"));
        c.ContaDigito = QStringLiteral("4");
        // Agency 3456, three zeros and the beneficiary code 9876543 written together, 14 digits in
        // all.
        c.CodigoTransmissao = QStringLiteral("34560009876543");
        c.CodigoCedente = QStringLiteral("9876543");
        c.Modalidade = QStringLiteral("101");
        c.PIX.TipoChavePIX = tchEmail;
        // The capitals matter: a case in Remessa400CasosDeCampo expects the key in the file
        // exactly as typed, while payer names are written in upper case without accents.
        c.PIX.Chave = QStringLiteral("Pix@Mercearia.com.br");
    }

    // Appends a title to the boleto's list and returns a reference to that entry, so a test
    // overrides the defaults in place and the writer sees the change. The setters pad what they
    // are given: nosso número 123 reads back as 000000000123 and carteira 5 as 005.
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero) {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->SetCarteira(QString::fromUtf8(carteira));
        t->SetNossoNumero(QString::fromUtf8(nossoNumero));
        t->DataDocumento = Dia(2025, 3, 10);
        t->SetVencimento(Dia(2025, 4, 10));
        t->SetValorDocumento(Currency::FromInt(100));
        testing::PagadorPessoaFisica(t->Sacado, {"Osasco", "SP", "06029-900"});
        return *t;
    }

    // Two titles chosen to differ in as many fields as possible: the first has a percentage fine,
    // daily interest, a PIX txId and four message lines, the second a fixed fine, a discount, a
    // rebate, a first instruction and a company as payer. A change here also changes the
    // remittance compared with remessa400.rem.
    void Titulos() {
        TFxTitulo& t1 = Titulo("101", "123");
        t1.SeuNumero = QStringLiteral("SEU3001");
        t1.NumeroDocumento = QStringLiteral("3001");
        t1.ValorMoraJuros = 0.05;
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        // Ten days after the default due date of 10 April, in line with the last message line.
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.QrCode.txId = QStringLiteral("TxId0001abc");
        t1.Mensagem =
            QStringList{QStringLiteral("Não receber após o vencimento"),
                        QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%"),
                        QStringLiteral("Após 10 dias, protesto")};

        TFxTitulo& t2 = Titulo("5", "4567");
        t2.NumeroDocumento = QStringLiteral("3002");
        t2.SetVencimento(Dia(2025, 4, 20));
        t2.SetValorDocumento(Currency::FromRaw(505500));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.MultaValorFixo = true;
        t2.PercentualMulta = 5;
        t2.DataMulta = Dia(2025, 4, 21);
        t2.Instrucao1 = QStringLiteral("02");
        // Five days after this title's own due date of 20 April. Instrucao1 is already filled, so
        // the protest meets an occupied first instruction.
        t2.SetDataProtesto(Dia(2025, 4, 25));
        t2.ValorDesconto = Currency::FromInt(1);
        t2.DataDesconto = Dia(2025, 4, 15);
        t2.ValorAbatimento = Currency::FromRaw(5000);
        t2.TipoPagamento = tpAceita_Qualquer_Valor;
        t2.QtdeParcelas = 1;
        testing::PagadorPessoaJuridica(t2.Sacado, {"Barueri", "SP", "06400-000"});
    }

    QByteArray Remessa() { return testing::RemessaEmMemoria(b, 1); }

    // Latin-1 turns one byte into one character, so an index in these strings is also a column of
    // the record, even when the text has accents.
    QStringList Linhas() { return DividirLinhas(QString::fromLatin1(Remessa())); }
};

// The name is cb, day, month and a two-digit counter: on 7 October the first free name is
// cb071001.rem, and once that file exists the counter moves on to 02.
TEST_F(Santander, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071001.rem"));
    QFile f(pasta.filePath("cb071001.rem"));
    // Opening for writing creates the file. It stays empty, since its existence alone makes the
    // name taken.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071002.rem"));
}

TEST_F(Santander, Remessa400ConfereComArquivoDeReferencia) {
    Titulos();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "santander/core", "remessa400.rem"));
    // Writing does not change the titles: the carteira and the instructions stay as typed.
    EXPECT_EQ(b.ListadeBoletos[1].Carteira(), QStringLiteral("005"));
    EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, QString());
    EXPECT_EQ(b.ListadeBoletos[1].Instrucao2, QString());
    // Two runs over the same titles must give the same bytes, which would fail if a sequence
    // number or a total went on from the first run.
    EXPECT_EQ(Remessa(), Remessa());
}

TEST_F(Santander, NossoNumeroDigitoECodigoDeBarras) {
    TFxTitulo& t = Titulo("101", "123");
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000000123"));
    TFxBancoClass& banco = b.Banco().BancoClass();
    // Weights 2 to 9 from the right over 0000123: 3*2 + 2*3 + 1*4 = 16; 11 - 16 mod 11 = 6.
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), QStringLiteral("6"));
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), QStringLiteral("000000000123 6"));
    const QString codigo = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("0339"));
    // These 25 digits are 9, the beneficiary code 9876543, the nosso número with its check digit
    // as 0000000001236, a 0 and the carteira 101.
    EXPECT_EQ(codigo.mid(19), QStringLiteral("9987654300000000012360101"));
    EXPECT_EQ(banco.MontarCampoCodigoCedente(t), QStringLiteral("3456-7/9876543"));
    // Thirteen digits, one more than the maximum of 12, are refused by the setter rather than cut.
    EXPECT_THROW(t.SetNossoNumero(QStringLiteral("1234567890123")), EFxBoleto);
    // Carteira 005 is translated to 101 on request, while the title itself keeps 005, as the
    // reference file test checks.
    EXPECT_EQ(TFxBancoSantander::CarteiraDoBanco(QStringLiteral("005")), QStringLiteral("101"));
}

TEST_F(Santander, Remessa400CasosDeCampo) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // For the fine, 2.5% is expected as 40250: a 4 followed by 0250, the percentage with two
    // decimals. Without a fine the same five columns are zeros. The agency case also expects
    // zeros, because the title is in carteira 101 and not 5.
    const Caso casos[] = {
        {"emissão pelo banco",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 108, "1"},
        {"agência só na carteira 5",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 143,
         "00000"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2, 78,
         "40250"},
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 2, 78, "00000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"nome acentuado",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila"); },
         2, 235, "CONCEICAO AVILA "},
        {"sem chave PIX",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().PIX.TipoChavePIX = tchNenhuma; }, 3, 1, "2"},
        {"chave PIX guarda a caixa", [](TFxBoleto&, TFxTitulo&) {}, 3, 44, "Pix@Mercearia.com.br"},
        {"protesto com instrução 1",
         [](TFxBoleto&, TFxTitulo& t) {
             // The first instruction slot is taken by 02, so the protest goes into the second as
             // 06 and columns 157 to 160 read 0206.
             t.Instrucao1 = QStringLiteral("02");
             t.SetDataProtesto(Dia(2025, 4, 20));
         },
         2, 157, "0206"},
        {"espécie LC", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("LC"); }, 2,
         148, "07"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        // Needed between cases: one case removes the PIX key type, and the next expects the key in
        // the file again.
        Preparar();
        TFxTitulo& t = Titulo("101", "123");
        c.preparar(b, t);
        // value() gives an empty string when the file has too few lines, so a missing record fails
        // the check below instead of indexing past the end.
        const QString linha = Linhas().value(c.linha - 1);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

// Every case has to make the writer throw EFxBoleto. The check looks for a fragment of the
// message, so the wording around it may change without breaking the test.
TEST_F(Santander, Remessa400EntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"somente valor mínimo",
         [](TFxBoleto&, TFxTitulo& t) { t.TipoPagamento = tpSomente_Valor_Minimo; },
         "tipo de pagamento"},
        {"código de transmissão longo",
         [](TFxBoleto& b, TFxTitulo&) {
             // 21 digits, against the 14 of the code set in Preparar.
             b.Cedente().CodigoTransmissao = QStringLiteral("123456789012345678901");
         },
         "código de transmissão"},
        {"CEP longo", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"CNAB 240, espécie sem código",
         [](TFxBoleto& b, TFxTitulo& t) {
             b.LayoutRemessa = c240;
             t.EspecieDoc = QStringLiteral("XX");
         },
         "Espécie de documento informada incorretamente!"},
        {"CNAB 240, baixa inválida",
         [](TFxBoleto& b, TFxTitulo& t) {
             // The switch to CNAB 240 is part of the case, as the expected text belongs to that
             // layout. Instruction 7 is refused there, while
             // Remessa240ConfereComArquivoDeReferencia writes a title with 1.
             b.LayoutRemessa = c240;
             t.Instrucao2 = QStringLiteral("7");
         },
         "Código de Baixa/Devolução informado incorretamente!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        Preparar();
        // Set after Preparar because the last two cases leave the boleto in c240 and Preparar does
        // not change the layout. A case that wants c240 sets it again in its own preparar.
        b.LayoutRemessa = c400;
        TFxTitulo& t = Titulo("101", "123");
        c.preparar(b, t);
        try {
            Remessa();
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
    }
}

TEST_F(Santander, Retorno400LiquidacaoPixERecusa) {
    LerRetorno(Fixture("retorno400.ret"));
    // An ASSERT, since the indexes 0 and 1 used below need both titles to be there.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000123"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(100));
    // The amount received is the title's 100 plus the 1.00 of interest checked on the next line.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(101));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.Aceite, atNao);
    EXPECT_EQ(pago.QrCode.txId, QStringLiteral("TxId0001abc"));

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The codes stay as three-character text, and the description at the same index belongs to the
    // code: index 1 is 006 in both lists.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{"001", "006"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(1),
              QStringLiteral("006-CODIGO DA CARTEIRA INVALIDO"));
    EXPECT_EQ(b.NumeroArquivo, 42);
    // Without LeCedenteRetorno the beneficiary keeps its data.
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("9876543"));
}

TEST_F(Santander, Retorno400RecusadoSemNadaGuardar) {
    const QByteArray original = Fixture("retorno400.ret");
    // Overwrites as many bytes as valor has, starting at a line and column counted from 1. The
    // record keeps its length, so the other columns do not move. Each call starts from the
    // captured good file, and changes do not add up between cases.
    auto trocar = [original](int linha, int pos, const char* valor) {
        QList<QByteArray> linhas = original.split('\n');
        linhas[linha - 1].replace(pos - 1, static_cast<int>(qstrlen(valor)), valor);
        return linhas.join('\n');
    };
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        const char* mensagem;
    };
    // The damaged amount fills the 13 columns 254 to 266 and has an X as its twelfth character, so
    // the error has to name exactly that range.
    const Caso casos[] = {
        {"outro banco", trocar(1, 77, "237"), "banco diferente"},
        {"outro cedente", trocar(2, 4, "99999999000191"), "CNPJ"},
        {"valor danificado", trocar(2, 254, "00000000101X0"), "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        // The list must be empty after a refusal, including when the error comes from inside a
        // title's record.
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    }
    // Bank 353 (the former Banco Santander Brasil) is this bank too.
    LerRetorno(trocar(1, 77, "353"));
    // After three refusals the same boleto still reads an accepted file in full.
    EXPECT_EQ(b.ListadeBoletos.Count(), 2);
}

// The same object answers from different tables as b.LayoutRemessa changes: return code 17 is a
// settlement at the notary's office in CNAB 400, and a settlement after write-off or without
// registration in CNAB 240. A caller must set the layout before asking.
TEST_F(Santander, CodigosDeOcorrenciaEMotivos) {
    TFxBancoClass& banco = b.Banco().BancoClass();
    b.LayoutRemessa = c400;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio),
              QStringLiteral("17-Liquidado em Cartório"));
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoTituloDDAReconhecidoPagador),
              QStringLiteral("51"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador),
              QStringLiteral("51-Título DDA Reconhecido Pelo Sacado"));
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), QStringLiteral("22"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 23),
              QStringLiteral("023 - Outros Motivos"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(TFxBancoSantander::CodEspecieDocToTipo(QStringLiteral("07")), QStringLiteral("LS"));

    b.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro),
              QStringLiteral("17-Liq. Após Baixa/Liq.Tít. não Registrado"));
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoTituloDDAReconhecidoPagador),
              QStringLiteral("35"));
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), QStringLiteral("24"));
    // A motive code has a meaning only together with its occurrence: 9 is a duplicate number on a
    // refusal and a partial payment on a settlement. A settlement motive without a text, such as
    // 10, gives an empty string.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9),
              QStringLiteral("Nosso numero duplicado"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 9),
              QStringLiteral("09-Pagamento Parcial"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 10), QString());
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("10"));
    // Back to c400 on the same object: the discount request, 10 a moment ago, is now 01, so the
    // layout is looked up at the time of the call.
    b.LayoutRemessa = c400;
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(98), toRemessaNaoProtestar);
}

TEST_F(Santander, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    b.Cedente().TipoCarteira = tctRegistrada;
    TFxTitulo& t1 = Titulo("101", "123");
    t1.SeuNumero = QStringLiteral("SEU3001");
    t1.NumeroDocumento = QStringLiteral("3001");
    t1.CodigoMoraJuros = cjValorDia;
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.SetDataProtesto(Dia(2025, 4, 20));
    // The same ten days that lie between the due date, 10 April, and the protest date.
    t1.DiasDeProtesto = 10;
    t1.QrCode.txId = QStringLiteral("TxId0001abc");
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%")};

    TFxTitulo& t2 = Titulo("101", "4567");
    // A write-off request instead of a registration, so the reference file covers more than one
    // kind of movement.
    t2.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    t2.NumeroDocumento = QStringLiteral("3002");
    t2.SetVencimento(Dia(2025, 4, 20));
    t2.SetValorDocumento(Currency::FromRaw(505500));

    TFxTitulo& t3 = Titulo("101", "8");
    t3.NumeroDocumento = QStringLiteral("3003");
    t3.SetValorDocumento(Currency::FromInt(10));
    t3.EspecieDoc = QStringLiteral("BCC");
    t3.Instrucao2 = QStringLiteral("1");
    // Thirty days after the due date of 10 April.
    t3.DataBaixa = Dia(2025, 5, 10);
    testing::PagadorPessoaJuridica(t3.Sacado, {"Barueri", "SP", "06400-000"});
    t3.Sacado.Complemento = QStringLiteral("sala 3");
    testing::DefinirAvalista(t3.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(), "santander/core", "remessa240.rem"));
    // Checked after the write: filling the segments must not put an instruction into the title.
    EXPECT_EQ(t3.Instrucao1, QString());
    EXPECT_EQ(Remessa(), Remessa());
}

// Shows when a title gets a segment R: a plain one gives P, Q, Y and S, and a second discount, a
// message or a fine each adds an R between Q and Y.
TEST_F(Santander, Remessa240SegmentoR) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        const char* segmentos;  // the segment letters of the title, in order
    };
    const Caso casos[] = {
        {"sem multa nem mensagem", [](TFxTitulo&) {}, "PQYS"},
        {"segundo desconto",
         [](TFxTitulo& t) {
             t.TipoDesconto2 = tdValorFixoAteDataInformada;
             t.ValorDesconto2 = Currency::FromInt(2);
             t.DataDesconto2 = Dia(2025, 4, 5);
         },
         "PQRYS"},
        {"mensagem", [](TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Olá")}; },
         "PQRYS"},
        {"multa", [](TFxTitulo& t) { t.PercentualMulta = 1; }, "PQRYS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        Preparar();
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("101", "1");
        c.preparar(t);
        const QStringList linhas = Linhas();
        QString segmentos;
        // Starts after the file header and the batch header and stops before the two trailers,
        // leaving just the title's segments.
        for (int i = 2; i < linhas.size() - 2; ++i) {
            segmentos += linhas[i].mid(13, 1);
            // Columns 9 to 13 number the segments from 1 inside the batch, so the line at index 2
            // carries 1.
            EXPECT_EQ(linhas[i].mid(8, 5).toInt(), i - 1);
        }
        EXPECT_EQ(segmentos, QString::fromUtf8(c.segmentos));
        // The batch trailer is the line before last. Its count covers the segments plus the batch
        // header and trailer: PQYS gives 6 and PQRYS gives 7.
        EXPECT_EQ(linhas.value(linhas.size() - 2).mid(17, 6).toInt(), segmentos.size() + 2);
        // A second discount or a message writes an R although there is no fine, and column 66 must
        // then be 0. The R is at index 4, after two headers, P and Q.
        if (segmentos.contains(QChar('R')) && t.PercentualMulta == 0) {
            EXPECT_EQ(linhas[4].mid(65, 1), QStringLiteral("0"));  // no fine
        }
    }
}

TEST_F(Santander, Retorno240LiquidacaoPixERecusa) {
    b.LayoutRemessa = c240;
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000123"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(101));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.QrCode.txId, QStringLiteral("TxId0001abc"));
    // A settlement without motives must leave the list empty, not filled with blank codes.
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Nosso numero duplicado")});
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.Banco().BancoClass().TamanhoMaximoNossoNum(), 12);
}

TEST_F(Santander, Retorno240RecusadoSemNadaGuardar) {
    b.LayoutRemessa = c240;
    const QByteArray original = Fixture("retorno240.ret");
    auto trocar = [original](int linha, int pos, const char* valor) {
        QList<QByteArray> linhas = original.split('\n');
        linhas[linha - 1].replace(pos - 1, static_cast<int>(qstrlen(valor)), valor);
        return linhas.join('\n');
    };
    auto semLinha = [original](int linha) {
        QList<QByteArray> linhas = original.split('\n');
        linhas.removeAt(linha - 1);
        return linhas.join('\n');
    };
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outra conta", trocar(1, 38, "009999999"), "Conta"},
        {"U antes do primeiro T", semLinha(3), "Linha 3 do arquivo de retorno: segmento U"},
        {"valor danificado", trocar(4, 93, "00000000001X100"), "Linha 4, posições 93 a 107"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
        // The maximum length must still be 12 when reading stops with an exception, or later
        // titles on this bank object would be held to another limit.
        EXPECT_EQ(b.Banco().BancoClass().TamanhoMaximoNossoNum(), 12);
    }
}

}  // namespace
}  // namespace banking
