// Remittance and return of every shipped bank layout, CNAB 400 and CNAB 240: 10,000 titles
// written through the bank-slip component, and a return of 10,000 titles read back.
// items_per_second is titles per second (goal: above 100,000 for each layout). The titles
// carry what a real remittance does: interest, a fine, discounts, a guarantor, messages; the
// return repeats the settlement of the layout's test return file.
#include <benchmark/benchmark.h>

#include "bo_caminhos.h"

#include <QBuffer>
#include <QFile>
#include <functional>

#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/bic/core/fx_banco_bic.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"
#include "banking/brb/core/fx_banco_brb.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/caixa/core/fx_caixa_sicob.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/hsbc/core/fx_banco_hsbc.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/mercantil/core/fx_banco_mercantil.h"
#include "banking/nordeste/core/fx_banco_nordeste.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "banking/unicred/core/fx_banco_unicred_es.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"
#include "banking/unicred/core/fx_banco_unicred_sc.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"

namespace {

using namespace banking;

constexpr int kTitulos = 10000;

struct Leiaute {
    const char* pasta;  // the layout's folder below banking/
    TFxTipoCobranca tipo;
    std::function<void(TFxCedente&)> cedente;
    const char* carteira = "09";
    const char* prefixo = "";  // of the return files in testdata
};

const Leiaute kSicredi{"sicredi/core", cobSicred, [](TFxCedente& c) {
                           c.CodigoCedente = QStringLiteral("12345");
                           c.SetAgencia(QStringLiteral("0165"));
                           c.AgenciaDigito = QStringLiteral("02");
                           c.SetConta(QStringLiteral("54321"));
                           c.ContaDigito = QStringLiteral("0");
                       }};
const Leiaute kBradesco{"bradesco/core", cobBradesco, [](TFxCedente& c) {
                            c.CodigoCedente = QStringLiteral("4567890");
                            c.SetAgencia(QStringLiteral("1234"));
                            c.AgenciaDigito = QStringLiteral("5");
                            c.SetConta(QStringLiteral("12345"));
                            c.ContaDigito = QStringLiteral("6");
                            c.Convenio = QStringLiteral("445566");
                        }};
const Leiaute kBancoBrasil{"bancobrasil/core", cobBancoDoBrasil, [](TFxCedente& c) {
                               c.SetAgencia(QStringLiteral("1234"));
                               c.AgenciaDigito = QStringLiteral("5");
                               c.SetConta(QStringLiteral("12345"));
                               c.ContaDigito = QStringLiteral("6");
                               c.Convenio = QStringLiteral("123456");
                               c.Modalidade = QStringLiteral("019");
                           }};

const Leiaute kSantander{"santander/core", cobSantander, [](TFxCedente& c) {
                             c.SetTipoInscricao(pJuridica);
                             c.SetAgencia(QStringLiteral("3456"));
                             c.AgenciaDigito = QStringLiteral("7");
                             c.SetConta(QStringLiteral("1300123"));
                             c.ContaDigito = QStringLiteral("4");
                             c.CodigoTransmissao = QStringLiteral("34560009876543");
                             c.CodigoCedente = QStringLiteral("9876543");
                             c.Modalidade = QStringLiteral("101");
                             c.PIX.TipoChavePIX = tchEmail;
                             c.PIX.Chave = QStringLiteral("pix@mercearia.com.br");
                         }};

const Leiaute kCaixa{"caixa/core", cobCaixaEconomica,
                     [](TFxCedente& c) {
                         c.SetAgencia(QStringLiteral("01234"));
                         c.SetConta(QStringLiteral("12345"));
                         c.ContaDigito = QStringLiteral("6");
                         c.CodigoCedente = QStringLiteral("123456");
                     },
                     "RG"};

const Leiaute kCaixaSicob{"caixa/core", cobCaixaSicob,
                          [](TFxCedente& c) {
                              c.SetAgencia(QStringLiteral("1234"));
                              c.SetConta(QStringLiteral("123"));
                              c.ContaDigito = QStringLiteral("6");
                              c.CodigoCedente = QStringLiteral("87000000123");
                              c.Convenio = QStringLiteral("123456");
                          },
                          "SR", "sicob_"};

const Leiaute kSicoob{"sicoob/core", cobBancoob,
                      [](TFxCedente& c) {
                          c.SetAgencia(QStringLiteral("3069"));
                          c.AgenciaDigito = QStringLiteral("1");
                          c.SetConta(QStringLiteral("123456"));
                          c.ContaDigito = QStringLiteral("7");
                          c.CodigoCedente = QStringLiteral("1234567");
                          c.Modalidade = QStringLiteral("01");
                      },
                      "1"};

const Leiaute kItau{"itau/core", cobItau,
                    [](TFxCedente& c) {
                        c.SetTipoInscricao(pJuridica);
                        c.SetAgencia(QStringLiteral("0057"));
                        c.SetConta(QStringLiteral("12345"));
                        c.ContaDigito = QStringLiteral("6");
                        c.PIX.Chave = QStringLiteral("pix@mercearia.com.br");
                    },
                    "109"};

const Leiaute kBanrisul{"banrisul/core", cobBanrisul,
                        [](TFxCedente& c) {
                            c.SetTipoInscricao(pJuridica);
                            c.SetAgencia(QStringLiteral("1102"));
                            c.SetConta(QStringLiteral("0612345"));
                            c.ContaDigito = QStringLiteral("8");
                            c.CodigoCedente = QStringLiteral("900015046");
                            c.Convenio = QStringLiteral("123456789");
                        },
                        "1"};

const Leiaute kBanestes{"banestes/core", cobBanestes,
                        [](TFxCedente& c) {
                            c.SetTipoInscricao(pJuridica);
                            c.SetAgencia(QStringLiteral("123"));
                            c.SetConta(QStringLiteral("12345678901"));
                            c.ContaDigito = QStringLiteral("5");
                        },
                        "1"};

const Leiaute kHsbc{"hsbc/core", cobHSBC,
                    [](TFxCedente& c) {
                        c.SetTipoInscricao(pJuridica);
                        c.SetAgencia(QStringLiteral("0123"));
                        c.SetConta(QStringLiteral("12345"));
                        c.ContaDigito = QStringLiteral("67");
                        c.CodigoCedente = QStringLiteral("1234567");
                        c.Convenio = QStringLiteral("98765");
                    },
                    "CSB"};

const Leiaute kNordeste{"nordeste/core", cobBancoDoNordeste,
                        [](TFxCedente& c) {
                            c.SetTipoInscricao(pJuridica);
                            c.SetAgencia(QStringLiteral("1234"));
                            c.SetConta(QStringLiteral("12345"));
                            c.ContaDigito = QStringLiteral("6");
                        },
                        "01"};

const Leiaute kMercantil{"mercantil/core", cobBancoMercantil,
                         [](TFxCedente& c) {
                             c.SetTipoInscricao(pJuridica);
                             c.SetAgencia(QStringLiteral("1234"));
                             c.AgenciaDigito = QStringLiteral("5");
                             c.SetConta(QStringLiteral("12345678"));
                             c.ContaDigito = QStringLiteral("9");
                             c.CodigoCedente = QStringLiteral("123456789");
                         },
                         "01"};

const Leiaute kBrb{"brb/core", cobBRB,
                   [](TFxCedente& c) {
                       c.SetTipoInscricao(pJuridica);
                       c.SetAgencia(QStringLiteral("123"));
                       c.SetConta(QStringLiteral("12345"));
                       c.ContaDigito = QStringLiteral("6");
                       c.Modalidade = QStringLiteral("1");
                   },
                   ""};

const Leiaute kUnicredRS{"unicred/core", cobUnicredRS,
                         [](TFxCedente& c) {
                             c.SetTipoInscricao(pJuridica);
                             c.SetAgencia(QStringLiteral("1234"));
                             c.AgenciaDigito = QStringLiteral("5");
                             c.SetConta(QStringLiteral("1234567"));
                             c.ContaDigito = QStringLiteral("8");
                             c.CodigoCedente = QStringLiteral("12345");
                         },
                         "21", "rs_"};

const Leiaute kUnicredSC{"unicred/core", cobUnicredSC,
                         [](TFxCedente& c) {
                             c.SetTipoInscricao(pJuridica);
                             c.SetAgencia(QStringLiteral("1234"));
                             c.SetConta(QStringLiteral("1234567"));
                             c.ContaDigito = QStringLiteral("8");
                             c.CodigoCedente = QStringLiteral("12345");
                         },
                         "109", "sc_"};

const Leiaute kUnicredES{"unicred/core", cobUnicredES,
                         [](TFxCedente& c) {
                             c.SetTipoInscricao(pJuridica);
                             c.SetAgencia(QStringLiteral("1234"));
                             c.AgenciaDigito = QStringLiteral("5");
                             c.SetConta(QStringLiteral("12345678"));
                             c.ContaDigito = QStringLiteral("9");
                             c.CodigoCedente = QStringLiteral("12345");
                         },
                         "21", "es_"};

const Leiaute kBic{"bic/core", cobBicBanco,
                   [](TFxCedente& c) {
                       c.SetTipoInscricao(pJuridica);
                       c.SetAgencia(QStringLiteral("1234"));
                       c.AgenciaDigito = QStringLiteral("5");
                       c.SetConta(QStringLiteral("1234567"));
                       c.ContaDigito = QStringLiteral("8");
                       c.CodigoCedente = QStringLiteral("123");
                       c.Modalidade = QStringLiteral("019");
                       c.CodigoTransmissao = QStringLiteral("1234567890");
                   },
                   "09"};

const Leiaute kBradescoSicoob{"bradescosicoob/core", cobBradescoSICOOB,
                              [](TFxCedente& c) {
                                  c.SetTipoInscricao(pJuridica);
                                  c.SetAgencia(QStringLiteral("1234"));
                                  c.AgenciaDigito = QStringLiteral("5");
                                  c.SetConta(QStringLiteral("1234567"));
                                  c.ContaDigito = QStringLiteral("8");
                                  c.CodigoCedente = QStringLiteral("1234567");
                                  c.Convenio = QStringLiteral("12");
                              },
                              "09"};

auto cedenteAmazonia = [](TFxCedente& c) {
    c.SetTipoInscricao(pJuridica);
    c.SetAgencia(QStringLiteral("123"));
    c.AgenciaDigito = QStringLiteral("4");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.CodigoCedente = QStringLiteral("1234");
    c.Convenio = QStringLiteral("1234");
};
// CNAB 240 both ways; the CNAB 400 return of the convênio of up to 6 characters (variant A).
const Leiaute kAmazonia{"amazonia/core", cobBancoDaAmazonia, cedenteAmazonia, "011"};
const Leiaute kAmazoniaA{"amazonia/core", cobBancoDaAmazonia, cedenteAmazonia, "011", "a_"};

const Leiaute kUniprime{"uniprime/core", cobUniprime,
                        [](TFxCedente& c) {
                            c.SetTipoInscricao(pJuridica);
                            c.SetAgencia(QStringLiteral("1234"));
                            c.AgenciaDigito = QStringLiteral("5");
                            c.SetConta(QStringLiteral("1234567"));
                            c.ContaDigito = QStringLiteral("8");
                            c.CodigoCedente = QStringLiteral("12345");
                        },
                        "09"};

TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

void Preparar(TFxBoleto& b, const Leiaute& l, TFxLayoutRemessa formato) {
    RegistrarLayoutSicredi();
    RegistrarLayoutBradesco();
    RegistrarLayoutBancoBrasil();
    RegistrarLayoutSantander();
    RegistrarLayoutCaixa();
    RegistrarLayoutCaixaSicob();
    RegistrarLayoutSicoob();
    RegistrarLayoutItau();
    RegistrarLayoutBanrisul();
    RegistrarLayoutBanestes();
    RegistrarLayoutHSBC();
    RegistrarLayoutNordeste();
    RegistrarLayoutMercantil();
    RegistrarLayoutBRB();
    RegistrarLayoutUnicredRS();
    RegistrarLayoutUnicredSC();
    RegistrarLayoutUnicredES();
    RegistrarLayoutBic();
    RegistrarLayoutBradescoSICOOB();
    RegistrarLayoutAmazonia();
    RegistrarLayoutUniprime();
    b.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(14, 30, 15)); };
    b.Banco().SetTipoCobranca(l.tipo);
    b.LayoutRemessa = formato;
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Cidade = QStringLiteral("Osasco");
    c.CEP = QStringLiteral("06029-900");
    l.cedente(c);
}

void Titulos(TFxBoleto& b, const Leiaute& l) {
    b.ListadeBoletos.Reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TFxTitulo* t = b.CriarTituloNaLista();
        const bool par = i % 2 == 0;
        t->SetCarteira(QString::fromLatin1(l.carteira));
        t->NumeroDocumento = QString::number(100000 + i);
        t->SetNossoNumero(QString::number(i % 90000 + 1));
        t->DataDocumento = Dia(2025, 3, 10);
        t->SetVencimento(Dia(2025, 4, 10) + i % 60);
        t->SetValorDocumento(Currency::FromRaw((15000 + i) * 100));
        t->CodigoMoraJuros = cjValorDia;
        t->ValorMoraJuros = 0.05;
        t->DataMoraJuros = Dia(2025, 4, 11);
        t->MultaValorFixo = !par;
        t->PercentualMulta = par ? 2 : 3.5;
        t->DataMulta = Dia(2025, 4, 11);
        t->TipoDesconto = tdValorFixoAteDataInformada;
        t->DataDesconto = Dia(2025, 4, 5);
        t->ValorDesconto = Currency::FromInt(3);
        t->Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        TFxSacado& s = t->Sacado;
        s.TipoPessoa = par ? pFisica : pJuridica;
        s.NomeSacado = QStringLiteral("José Ninguém %1").arg(i);
        s.CNPJCPF = par ? QStringLiteral("123.456.789-09") : QStringLiteral("11.444.777/0001-61");
        s.Logradouro = QStringLiteral("Rua São Tomé");
        s.Numero = QString::number(i % 1000);
        s.Bairro = QStringLiteral("Centro");
        s.Cidade = QStringLiteral("Carapicuíba");
        s.UF = QStringLiteral("SP");
        s.CEP = QStringLiteral("06300-100");
        if (!par) {
            s.SacadoAvalista.NomeAvalista = QStringLiteral("Carlos Avalista");
            s.SacadoAvalista.CNPJCPF = QStringLiteral("529.982.247-25");
        }
    }
}

// The layout's test return with its first title repeated to kTitulos titles (CNAB 400: the
// first detail line and the lines of type 4/8 after it; CNAB 240: segments T and U).
QByteArray Retorno(const Leiaute& l, TFxLayoutRemessa formato) {
    QFile f(QString(bo_caminhos::BANKING_SOURCE_DIR() + QStringLiteral("/%1/testdata/%2%3"))
                .arg(QLatin1String(l.pasta), QLatin1String(l.prefixo),
                     formato == c240 ? QStringLiteral("retorno240.ret")
                                     : QStringLiteral("retorno400.ret")));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList linhas = LerLinhasArquivo(f.readAll());
    const int cabecalho = formato == c240 ? 2 : 1;
    const int titulo = formato == c240 ? 2 : 1;
    QStringList saida = linhas.mid(0, cabecalho);
    const QStringList bloco = linhas.mid(cabecalho, titulo);
    for (int i = 0; i < kTitulos; ++i) {
        saida += bloco;
    }
    saida += linhas.mid(linhas.size() - (formato == c240 ? 2 : 1));
    return GravarLinhasArquivo(saida);
}

void Remessa(benchmark::State& state, const Leiaute& l, TFxLayoutRemessa formato) {
    TFxBoleto b;
    Preparar(b, l, formato);
    Titulos(b, l);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        b.NomeArqRemessa = QStringLiteral("bench.rem");
        benchmark::DoNotOptimize(b.GerarRemessaStream(1, buffer));
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void Leitura(benchmark::State& state, const Leiaute& l, TFxLayoutRemessa formato) {
    TFxBoleto b;
    Preparar(b, l, formato);
    const QByteArray arquivo = Retorno(l, formato);
    for (auto _ : state) {
        QByteArray copia = arquivo;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        b.LerRetorno(&buffer);
        if (b.ListadeBoletos.Count() != kTitulos) {
            state.SkipWithError("return not read");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

BENCHMARK_CAPTURE(Remessa, Sicredi400, kSicredi, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Sicredi240, kSicredi, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Bradesco400, kBradesco, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Bradesco240, kBradesco, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, BancoBrasil400, kBancoBrasil, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, BancoBrasil240, kBancoBrasil, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Santander400, kSantander, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Santander240, kSantander, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Caixa400, kCaixa, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Caixa240, kCaixa, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, CaixaSicob400, kCaixaSicob, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, CaixaSicob240, kCaixaSicob, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Sicoob400, kSicoob, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Sicoob240, kSicoob, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Itau400, kItau, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Itau240, kItau, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Banrisul400, kBanrisul, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Banrisul240, kBanrisul, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Banestes400, kBanestes, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Banestes240, kBanestes, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Hsbc400, kHsbc, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Nordeste400, kNordeste, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Mercantil400, kMercantil, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Brb400, kBrb, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, UnicredRS400, kUnicredRS, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, UnicredRS240, kUnicredRS, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, UnicredSC400, kUnicredSC, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, UnicredES400, kUnicredES, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, UnicredES240, kUnicredES, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Bic400, kBic, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Amazonia240, kAmazonia, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, Uniprime400, kUniprime, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remessa, BradescoSicoob400, kBradescoSicoob, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Sicredi400, kSicredi, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Sicredi240, kSicredi, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Bradesco400, kBradesco, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Bradesco240, kBradesco, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, BancoBrasil400, kBancoBrasil, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, BancoBrasil240, kBancoBrasil, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Santander400, kSantander, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Santander240, kSantander, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Caixa400, kCaixa, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Caixa240, kCaixa, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, CaixaSicob400, kCaixaSicob, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, CaixaSicob240, kCaixaSicob, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Sicoob400, kSicoob, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Sicoob240, kSicoob, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Itau400, kItau, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Itau240, kItau, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Banrisul400, kBanrisul, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Banrisul240, kBanrisul, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Banestes400, kBanestes, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Banestes240, kBanestes, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Hsbc400, kHsbc, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Hsbc240, kHsbc, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Nordeste400, kNordeste, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Mercantil400, kMercantil, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Brb400, kBrb, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, UnicredRS400, kUnicredRS, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, UnicredRS240, kUnicredRS, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, UnicredSC400, kUnicredSC, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, UnicredES400, kUnicredES, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, UnicredES240, kUnicredES, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Bic400, kBic, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Amazonia240, kAmazonia, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Amazonia400, kAmazoniaA, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Uniprime400, kUniprime, c400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, Uniprime240, kUniprime, c240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leitura, BradescoSicoob400, kBradescoSicoob, c400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
