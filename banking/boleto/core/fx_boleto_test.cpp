/*
 * Exercises TFxBoleto's writing of remittance files and reading of return files in both the 400
 * and 240 layouts. Every test first puts a test layout in place through a local object, then fills
 * a component and runs it through Remessa or LerRetornoBytes, which use memory buffers instead of
 * files. Results are compared with stored sample files or checked field by field. For refusals,
 * Mensagem supplies the error text, and many tests also check that the title list or the output
 * stayed empty.
 */
#include "banking/boleto/core/fx_boleto.h"

#include "bo_caminhos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/leiaute_teste.h"
#include "platform/base/text_encoding.h"

namespace banking {
namespace {

using teste::Dia;
using teste::LeiauteTesteRegistrado;
using teste::LerArquivoTeste;
using teste::PrepararBoleto;

// Returns the file name that GerarRemessaStream reports and leaves the content in bytes. Opening a
// QBuffer for writing does not empty its array: writing starts at the first byte, over what is
// there. A shorter second file would keep the old tail, so a comparison of whole contents needs a
// new array.
QString Remessa(TFxBoleto& b, QByteArray* bytes, int numero = 17) {
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    return b.GerarRemessaStream(numero, buffer);
}

// Takes the bytes by value, so the buffer works on its own array and callers can pass a temporary
// or reuse theirs.
void LerRetornoBytes(TFxBoleto& b, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&buffer);
}

// An empty result means that f threw no EFxBoleto, which the tests also use to tell success from
// refusal.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EFxBoleto& e) {
        return e.Mensagem();
    }
    return {};
}

struct CasoGolden {
    TFxLayoutRemessa layout;
    const char* arquivo;
};

class RemessaGolden : public ::testing::TestWithParam<CasoGolden> {};

TEST_P(RemessaGolden, GravaByteAByteOArquivoDasTabelas) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    b.LayoutRemessa = GetParam().layout;
    QTemporaryDir pasta;
    // The folder is set so that the returned name can be checked whole, path included; the content
    // still goes to the buffer.
    b.DirArqRemessa = pasta.path();
    QByteArray bytes;
    const QString nome = Remessa(b, &bytes);
    EXPECT_TRUE(testing::ConfereComArquivo(bytes, "boleto/core", GetParam().arquivo));
    EXPECT_EQ(nome, pasta.path() + QStringLiteral("/cb100301.rem"));

    // A second file from the same component gives the same bytes: nothing is left over.
    QByteArray outra;
    Remessa(b, &outra);
    EXPECT_EQ(outra, bytes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RemessaGolden,
                         ::testing::Values(CasoGolden{c400, "remessa400.rem"},
                                           CasoGolden{c240, "remessa240.rem"}));

TEST(Remessa, RecusaListaVaziaDadosFaltandoENumeroGrandeDemais) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    QByteArray bytes;
    // The component has neither bank nor titles yet, and the empty list is what gets reported.
    EXPECT_EQ(Mensagem([&] { Remessa(b, &bytes); }), QStringLiteral("Lista de Boletos está vazia"));
    PrepararBoleto(b);
    b.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(Mensagem([&] { Remessa(b, &bytes); }),
              QStringLiteral("Dígito da agência não informado"));
    // The digit is put back so that the next refusal can come from the number alone.
    b.Cedente().AgenciaDigito = QStringLiteral("5");
    // A remittance number longer than its field is refused, not cut.
    EXPECT_TRUE(Mensagem([&] { Remessa(b, &bytes, 12345678); }).contains(QStringLiteral("excede")));
    // Holds for the three refusals together: none of them let a byte reach the stream.
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(Remessa, QuebraDeLinhaNumValorNaoAbreNovoRegistro) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // If the line break were kept, the text after it would start a record of its own with a "9",
    // and the split below would give six pieces instead of five.
    b.ListadeBoletos[0].Sacado.NomeSacado = QStringLiteral("JOSE\r\n9FALSO");
    QByteArray bytes;
    Remessa(b, &bytes);
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 5);  // header, two details, trailer and the empty rest
    EXPECT_TRUE(linhas[1].contains("JOSE9FALSO"));
}

TEST(Remessa, RemoverAcentosLigadoPorPadraoDesligadoMantemAsMaiusculasAcentuadas) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    EXPECT_TRUE(b.RemoveAcentosArqRemessa);
    QByteArray bytes;
    Remessa(b, &bytes);
    EXPECT_TRUE(bytes.contains("MERCEARIA SAO JOAO LTDA"));
    EXPECT_TRUE(bytes.contains("JOSE NINGUEM"));
    b.RemoveAcentosArqRemessa = false;
    Remessa(b, &bytes);
    // The bytes are Windows-1252, where C3 is "Ã" and C9 is "É". A hex escape runs on while hex
    // digits follow, so these literals work because the next character is "O", a blank or "M";
    // text going on with A to F or a digit would need a split literal.
    EXPECT_TRUE(bytes.contains("MERCEARIA S\xC3O JO\xC3O LTDA"));
    EXPECT_TRUE(bytes.contains("JOS\xC9 NINGU\xC9M"));
}

TEST(Remessa, ContadoresRecomecamDepoisDeUmaFalha) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    b.LayoutRemessa = c240;
    QByteArray bytes;
    // The second title's amount does not fit its field: the detail writer fails after the
    // first title was counted.
    b.ListadeBoletos[1].SetValorDocumento(Currency::FromInt(10000000000000LL));
    EXPECT_TRUE(Mensagem([&] { Remessa(b, &bytes); }).contains(QStringLiteral("excede")));
    // The cast requires the layout in use to be TFxBancoTeste, which leiaute put in place. Zero
    // shows that the count made for the first title did not survive the failure.
    EXPECT_EQ(static_cast<teste::TFxBancoTeste&>(b.Banco().BancoClass()).Contados(), 0);
}

TEST(Remessa, CaminhoNoNomeFixoERecusado) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // A fixed name that climbs out of the folder must be refused instead of being joined to the
    // remittance folder.
    b.NomeArqRemessa = QStringLiteral("../fora.rem");
    QByteArray bytes;
    EXPECT_TRUE(
        Mensagem([&] { Remessa(b, &bytes); }).startsWith(QStringLiteral("Nome de arquivo")));
}

// The test layout with what real layouts do: it writes results back into the title, its
// record "1" may carry a 44-character extension (a title with NF-e data), and it reads the
// type-4 lines of a return into the title before them.
class TFxBancoExtensao : public teste::TFxBancoTeste {
public:
    TFxBancoExtensao(TFxBanco* dono, bool declarada) : TFxBancoTeste(dono), declarada_(declarada) {}
    void GerarRegistroTransacao400(TFxTitulo& t, QStringList& remessa) override {
        // The base writes this title's record first; last() below must already be that record, or
        // the key would be added to the one before it.
        TFxBancoTeste::GerarRegistroTransacao400(t, remessa);
        if (!t.ListaDadosNFe.empty()) {
            remessa.last() += t.ListaDadosNFe.front().ChaveNFe;
        }
        t.UsoBanco = QStringLiteral("gravado");
    }
    int TamanhoEsperadoRegistro(QStringView registro) const override {
        // Answers a fixed 444 for any record "1" longer than 400, not the real length. A key of 40
        // characters therefore gives 440 and is caught as a mismatch, while a record without a key
        // falls to the base rule.
        if (declarada_ && FxBoleto().LayoutRemessa == c400 && registro.startsWith(QChar('1')) &&
            registro.size() > 400) {
            return 444;
        }
        return TFxBancoTeste::TamanhoEsperadoRegistro(registro);
    }
    void LerRetorno400Transacao4(TFxTitulo& t, const QString& linha) override {
        // Takes the ten characters after the type digit, indexes 1 to 10.
        t.UsoBanco = linha.mid(1, 10);
    }

private:
    bool declarada_;
};

// Swaps the layout registered for cobBancoInter while it lives. RegistrarLayout hands back the
// previous factory, which the destructor registers again, so later tests are not affected. Tests
// declare it before the component, which makes it the last of the two to be destroyed.
class LeiauteExtensao {
public:
    // `declarada`: the layout gives the extended record its own length.
    explicit LeiauteExtensao(bool declarada = true) {
        // Captures declarada by value because the factory is called after this constructor has
        // returned.
        anterior_ = RegistrarLayout(cobBancoInter, [declarada](TFxBanco* dono) {
            return std::make_unique<TFxBancoExtensao>(dono, declarada);
        });
    }
    ~LeiauteExtensao() { RegistrarLayout(cobBancoInter, anterior_); }

private:
    FabricaLayout anterior_;
};

struct CasoTamanho {
    bool extensao;     // the layout gives the longer record "1" its length
    int tamanhoChave;  // 0: no NF-e data
    const char* erro;  // empty: the file is written
};

class TamanhoPorRegistro : public ::testing::TestWithParam<CasoTamanho> {};

// Runs one title without NF-e data and one with a key of the given length, then expects either a
// complete file or the exact refusal.
TEST_P(TamanhoPorRegistro, CadaRegistroTemOTamanhoQueOLeiautePede) {
    const CasoTamanho& caso = GetParam();
    LeiauteExtensao leiaute(caso.extensao);
    TFxBoleto b;
    PrepararBoleto(b);
    if (caso.tamanhoChave > 0) {
        TFxDadosNFe nfe;
        nfe.ChaveNFe = QString(caso.tamanhoChave, QChar('3'));
        // Goes into the second title, whose record follows the header and the first detail; hence
        // the "registro 3" in the messages and linhas[2] below.
        b.ListadeBoletos[1].ListaDadosNFe.push_back(nfe);
    }
    QByteArray bytes;
    const QString erro = Mensagem([&] { Remessa(b, &bytes); });
    EXPECT_EQ(erro, QString::fromUtf8(caso.erro));
    if (erro.isEmpty()) {
        const QList<QByteArray> linhas = bytes.split('\n');
        ASSERT_EQ(linhas.size(), 5);
        // Splitting at the line feed leaves the carriage return on each piece, so the sizes are
        // 401 and 445.
        EXPECT_EQ(linhas[2].size(), 1 + (caso.tamanhoChave > 0 ? 444 : 400));  // with CR
        EXPECT_EQ(b.ListadeBoletos[1].UsoBanco, QStringLiteral("gravado"));
    } else {
        EXPECT_TRUE(bytes.isEmpty());
    }
}

// Without a key the record has 400 positions and with 44 characters 444, both accepted. A key of
// 40 makes 440 against the declared 444, and an undeclared extension makes 444 against 400.
INSTANTIATE_TEST_SUITE_P(
    Casos, TamanhoPorRegistro,
    ::testing::Values(
        CasoTamanho{true, 0, ""}, CasoTamanho{true, 44, ""},
        CasoTamanho{true, 40, "O registro 3 da remessa tem 440 posições; o leiaute pede 444."},
        CasoTamanho{false, 44, "O registro 3 da remessa tem 444 posições; o leiaute pede 400."}));

TEST(Retorno400, RegistroTipo4CompletaOTituloAnteriorENuncaVemAntes) {
    LeiauteExtensao leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    QStringList linhas =
        DividirLinhas(QString::fromLatin1(LerArquivoTeste(QStringLiteral("retorno400.ret"))));
    // The type-4 line repeats the branch and account of the detail lines.
    const QString tipo4 =
        QChar('4') + linhas[1].mid(1, 9) + QStringLiteral("X") + linhas[1].mid(11);
    // Index 2 lies between the two details, so the first title must receive the data and the
    // second must stay without it.
    linhas.insert(2, tipo4);
    LerRetornoBytes(b, GravarLinhasArquivo(linhas));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].UsoBanco, tipo4.mid(1, 10));
    EXPECT_TRUE(b.ListadeBoletos[0].UsoBanco.endsWith(QChar('X')));
    EXPECT_TRUE(b.ListadeBoletos[1].UsoBanco.isEmpty());

    // Before any detail line there is no title to complete: the file is refused whole.
    linhas.removeAt(2);
    linhas.insert(1, tipo4);
    // A value that differs from the one in the file, so the check below would notice if a refused
    // file had changed it.
    b.NumeroArquivo = 5;
    EXPECT_EQ(Mensagem([&] { LerRetornoBytes(b, GravarLinhasArquivo(linhas)); }),
              QStringLiteral("Linha 2 do arquivo de retorno: registro tipo 4 antes de qualquer "
                             "registro de detalhe."));
    // The earlier reading had left two titles, so zero shows that a refused file does not leave
    // the old list behind.
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    EXPECT_EQ(b.NumeroArquivo, 5);
}

TEST(Retorno400, LeTitulosDoArquivoDasTabelas) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno400.ret")));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.LayoutRemessa, c400);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 15));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 17));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // NumeroDocumento keeps the blanks that fill its field, while SeuNumero is trimmed here by the
    // test itself.
    EXPECT_EQ(pago.NumeroDocumento, QStringLiteral("1001      "));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000001001"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    // Raw amounts have four decimals: 1507500 is 150,75, and the 25000 of the charge below is
    // 2,50.
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromRaw(1507500));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1507500));
    EXPECT_EQ(pago.ValorPago, pago.ValorRecebido);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 3, 14));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 3, 17));
    EXPECT_EQ(pago.Liquidacao.Banco, 341);
    EXPECT_EQ(pago.Liquidacao.Agencia, QStringLiteral("0123"));
    // Occurrence 06 keeps its five codes; blanks become "00".
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList(5, QStringLiteral("00")));
    const TFxTitulo& entrada = b.ListadeBoletos[1];
    EXPECT_EQ(entrada.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // No credit date in the line leaves the field at 0 instead of raising an error.
    EXPECT_EQ(entrada.DataCredito, 0);
    EXPECT_EQ(entrada.MotivoRejeicaoComando, (QStringList{"03", "12", "00", "00", "00"}));
    EXPECT_EQ(entrada.DescricaoMotivoRejeicaoComando[0], QStringLiteral("motivo 03"));
}

// One amount that is not a number refuses the file as a whole: no title stays in the list and
// NumeroArquivo keeps the 5 given before.
TEST(Retorno400, ValorNaoNumericoNaLiquidacaoNaoLiquidaNada) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    b.NumeroArquivo = 5;
    const QString erro = Mensagem([&] {
        LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno400_valor_invalido.ret")));
    });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha 2, posições 254 a 266")));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    EXPECT_EQ(b.NumeroArquivo, 5);
}

TEST(Retorno400, DataInvalidaNaLiquidacaoERecusada) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    QByteArray bytes = LerArquivoTeste(QStringLiteral("retorno400.ret"));
    bytes.replace(402 + 295, 6, "310225");  // credit date of the paid line: 31/02/25
    const QString erro = Mensagem([&] { LerRetornoBytes(b, bytes); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha 2, posições 296 a 301")))
        << erro.toStdString();
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
}

TEST(Retorno400, ArquivoDeOutroCedenteOuBancoERecusado) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // Same bank and branch but another account. The message shows both accounts padded to seven
    // digits, so "11111" appears as "0011111".
    b.Cedente().SetConta(QStringLiteral("11111"));
    const QString antes = b.Cedente().Conta();
    EXPECT_EQ(Mensagem([&] {
                  LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno400.ret")));
              }).toStdString(),
              "Agencia: 1234 \\ Conta: 0098765 do arquivo não correspondem aos dados do Cedente "
              "(Agencia: 1234 \\ Conta: 0011111)!");
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);

    // The account is made right again so that the reading gets as far as the company code, which
    // is now the one that differs.
    b.Cedente().SetConta(QStringLiteral("98765"));
    b.Cedente().CodigoCedente = QStringLiteral("7654321");
    EXPECT_EQ(
        Mensagem([&] { LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno400.ret"))); }),
        QStringLiteral("Código da Empresa do arquivo inválido (arquivo: 00000000000001234567; "
                       "Cedente: 7654321)"));

    QByteArray outroBanco = LerArquivoTeste(QStringLiteral("retorno400.ret"));
    // Overwrites the three digits of the bank code in the header, at positions 77 to 79.
    // CodigoCedente is still the wrong one, so the message expected below also shows that the bank
    // is checked before the company code.
    outroBanco.replace(76, 3, "237");
    EXPECT_EQ(Mensagem([&] { LerRetornoBytes(b, outroBanco); }),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_EQ(b.Banco().TipoCobranca(), cobBancoInter);

    // Taking the beneficiary from the file selects the file's bank, whose layout is not
    // built yet: refused naming the bank, and the selected bank is put back.
    b.LeCedenteRetorno = true;
    EXPECT_TRUE(
        Mensagem([&] { LerRetornoBytes(b, outroBanco); }).contains(QStringLiteral("cobBradesco")));
    EXPECT_EQ(b.Banco().TipoCobranca(), cobBancoInter);
}

TEST(Retorno400, LeCedenteRetornoTomaOsDadosDoArquivo) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    // PrepararBoleto is left out on purpose here: just the clock and the bank are set, so the
    // beneficiary data checked below has to come from the file.
    b.Relogio = teste::RelogioFixo;
    b.Banco().SetTipoCobranca(cobBancoInter);
    b.LeCedenteRetorno = true;
    LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno400.ret")));
    EXPECT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(b.Cedente().Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("0098765"));
}

TEST(Retorno240, LeSegmentosTeUComFinsDeLinhaLF) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno240.ret")));
    EXPECT_EQ(b.LayoutRemessa, c240);
    EXPECT_EQ(b.NumeroArquivo, 43);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 15));
    // The T and U segments of one slip are joined into a single title.
    ASSERT_EQ(b.ListadeBoletos.Count(), 1);
    const TFxTitulo& t = b.ListadeBoletos[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000001001"));
    EXPECT_EQ(t.CaracTitulo, tcSimples);
    EXPECT_EQ(t.ValorDocumento(), Currency::FromRaw(1507500));
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromRaw(25000));
    // 151,95 received is the 150,75 of the document plus the 1,20 of interest checked next.
    EXPECT_EQ(t.ValorRecebido, Currency::FromRaw(1519500));
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 1.2);
    EXPECT_EQ(t.DataOcorrencia, Dia(2025, 3, 14));
    EXPECT_EQ(t.DataCredito, Dia(2025, 3, 17));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("0A")});
}

TEST(Retorno240, CnpjDeOutroCedenteERecusado) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // A well-formed number that differs from the file's. The message gives both with digits alone,
    // without the punctuation stored here.
    b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(
        Mensagem([&] { LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("retorno240.ret"))); }),
        QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do "
                       "Cedente (CNPJ\\CPF: 11444777000161)!"));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
}

TEST(Retorno, RecusaArquivosQueNaoSaoRetorno) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // With no file name set, the message calls the source "Stream de Retorno".
    EXPECT_EQ(Mensagem([&] { LerRetornoBytes(b, QByteArray()); }),
              QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\nestá vazio.\n Não há dados "
                             "para processar"));
    // A remittance (1 at position 143) is not a return.
    EXPECT_EQ(
        Mensagem([&] { LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("remessa240.rem"))); }),
        QStringLiteral("Stream de Retorno\nNão é um arquivo de Retorno de cobrança com layout "
                       "CNAB240 válido."));
    // The same refusal for the shorter layout: the message names CNAB400, so the layout is
    // recognised before the file is turned down as not being a return.
    EXPECT_EQ(
        Mensagem([&] { LerRetornoBytes(b, LerArquivoTeste(QStringLiteral("remessa400.rem"))); }),
        QStringLiteral("Stream de Retorno\nNão é um arquivo de Retorno de cobrança com layout "
                       "CNAB400 válido."));
    // A stream of a named file (as the return screen reads one) is named by the file.
    b.NomeArqRetorno = QStringLiteral("CB010101.RET");
    EXPECT_EQ(Mensagem([&] { LerRetornoBytes(b, QByteArray()); }),
              QStringLiteral("O Arquivo de Retorno (CB010101.RET)\nestá vazio.\n Não há dados "
                             "para processar"));
    b.NomeArqRetorno.clear();
    EXPECT_TRUE(Mensagem([&] {
                    LerRetornoBytes(b, "curta\r\n");
                }).endsWith(QStringLiteral("Tamanho da linha inesperado.")));
    b.NomeArqRetorno.clear();
    // Called without a stream, LerRetorno has to open a file by itself and therefore demands a
    // name.
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(); }),
              QStringLiteral("NomeArqRetorno deve ser informado."));
    // The folder and the name are joined with a separator, and the full path appears in the
    // message.
    b.DirArqRetorno = QStringLiteral("/nao/existe");
    b.NomeArqRetorno = QStringLiteral("x.ret");
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(); }),
              QStringLiteral("Arquivo não encontrado:\n/nao/existe/x.ret"));
}

TEST(Retorno, ArquivoEmUtf8ComBomOuSemBomELidoComoAnsi) {
    LeiauteTesteRegistrado leiaute;
    for (bool bom : {true, false}) {
        TFxBoleto b;
        PrepararBoleto(b);
        QString texto =
            platform::base::DecodeWindows1252(LerArquivoTeste(QStringLiteral("retorno400.ret")));
        // Both texts have nine characters, so the columns after them do not move. In UTF-8 "Ç" and
        // "Ã" take two bytes each, which makes the line two bytes longer; the positions are right
        // again just after decoding.
        texto.replace(QStringLiteral("SEU1001  "), QStringLiteral("SEUÇÃO1  "));
        QByteArray utf8 = texto.toUtf8();
        if (bom) {
            // The three bytes of the UTF-8 mark go before the header; left in place, they would
            // shift every position of the first line.
            utf8.prepend("\xEF\xBB\xBF");
        }
        LerRetornoBytes(b, utf8);
        ASSERT_EQ(b.ListadeBoletos.Count(), 2);
        EXPECT_EQ(b.ListadeBoletos[0].SeuNumero.trimmed(), QStringLiteral("SEUÇÃO1"));
    }
}

TEST(Retorno, LeArquivoDaPastaDeRetorno) {
    LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    PrepararBoleto(b);
    // The one reading here that goes through a real file: LerRetorno without a stream joins the
    // folder and the name and opens the result.
    b.DirArqRetorno = bo_caminhos::BANKING_TESTDATA();
    b.NomeArqRetorno = QStringLiteral("retorno400.ret");
    b.LerRetorno();
    EXPECT_EQ(b.ListadeBoletos.Count(), 2);
}

}  // namespace
}  // namespace banking
