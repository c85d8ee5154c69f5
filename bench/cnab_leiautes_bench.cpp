// Remittance and return of every shipped bank layout, CNAB 400 and CNAB 240: 10,000 titles
// written through the bank-slip component, and a return of 10,000 titles read back.
// items_per_second is titles per second (goal: above 100,000 for each layout). The titles
// carry what a real remittance does: interest, a fine, discounts, a guarantor, messages; the
// return repeats the settlement of the layout's test return file.
#include <benchmark/benchmark.h>

#include "bo_caminhos.h"

#include <QBuffer>
#include <QFile>
#include <string>

#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"
#include "banking/ailos/core/fx_banco_ailos.h"
#include "banking/alfa/core/fx_banco_alfa.h"
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/banese/core/fx_banco_banese.h"
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/bic/core/fx_banco_bic.h"
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"
#include "banking/brb/core/fx_banco_brb.h"
#include "banking/bs2/core/fx_banco_bs2.h"
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"
#include "banking/c6/core/fx_banco_c6.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/caixa/core/fx_caixa_sicob.h"
#include "banking/citibank/core/fx_banco_citibank.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/credisan/core/fx_banco_credisan.h"
#include "banking/credisis/core/fx_banco_credisis.h"
#include "banking/cresol/core/fx_banco_cresol.h"
#include "banking/daycoval/core/fx_banco_daycoval.h"
#include "banking/fibra/core/fx_banco_fibra.h"
#include "banking/hsbc/core/fx_banco_hsbc.h"
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"
#include "banking/inter/core/fx_banco_inter.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/leiautes/core/leiautes_bancos.h"
#include "banking/mercantil/core/fx_banco_mercantil.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"
#include "banking/nordeste/core/fx_banco_nordeste.h"
#include "banking/original/core/fx_banco_original.h"
#include "banking/pefisa/core/fx_banco_pefisa.h"
#include "banking/pine/core/fx_banco_pine.h"
#include "banking/rendimento/core/fx_banco_rendimento.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "banking/sisprime/core/fx_banco_sisprime.h"
#include "banking/sofisa/core/fx_banco_sofisa.h"
#include "banking/sofisa/core/fx_banco_sofisa_itau.h"
#include "banking/sofisa/core/fx_banco_sofisa_santander.h"
#include "banking/sulcredi/core/fx_banco_sulcredi.h"
#include "banking/unicred/core/fx_banco_unicred_es.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"
#include "banking/unicred/core/fx_banco_unicred_sc.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"
#include "banking/vortx/core/fx_banco_vortx.h"
#include "banking/votorantim/core/fx_banco_votorantim.h"

namespace {

using namespace banking;

constexpr int kTitulos = 10000;

// The account of the layout's test files; a field left null is not set.
struct Conta {
    bool juridica = false;
    const char* agencia = nullptr;
    const char* agenciaDigito = nullptr;
    const char* conta = nullptr;
    const char* contaDigito = nullptr;
    const char* cedente = nullptr;
    const char* convenio = nullptr;
    const char* modalidade = nullptr;
    const char* transmissao = nullptr;
    TFxPIXTipoChave tipoPix = tchNenhuma;
    const char* pix = nullptr;
};

void AplicarConta(TFxCedente& c, const Conta& d) {
    const auto texto = [](const char* v) { return QString::fromUtf8(v); };
    if (d.juridica) {
        c.SetTipoInscricao(pJuridica);
    }
    if (d.agencia) {
        c.SetAgencia(texto(d.agencia));
    }
    if (d.agenciaDigito) {
        c.AgenciaDigito = texto(d.agenciaDigito);
    }
    if (d.conta) {
        c.SetConta(texto(d.conta));
    }
    if (d.contaDigito) {
        c.ContaDigito = texto(d.contaDigito);
    }
    if (d.cedente) {
        c.CodigoCedente = texto(d.cedente);
    }
    if (d.convenio) {
        c.Convenio = texto(d.convenio);
    }
    if (d.modalidade) {
        c.Modalidade = texto(d.modalidade);
    }
    if (d.transmissao) {
        c.CodigoTransmissao = texto(d.transmissao);
    }
    if (d.tipoPix != tchNenhuma) {
        c.PIX.TipoChavePIX = d.tipoPix;
    }
    if (d.pix) {
        c.PIX.Chave = texto(d.pix);
    }
}

struct Leiaute {
    const char* pasta;  // the layout's folder below banking/
    TFxTipoCobranca tipo;
    Conta cedente;
    const char* carteira = "09";
    const char* prefixo = "";  // of the return files in testdata
    int cabecalho240 = 2;      // header lines of the CNAB 240 return (file and lot)
    int trailer240 = 2;
};

const Leiaute kSicredi{"sicredi/core",
                       cobSicred,
                       {.agencia = "0165",
                        .agenciaDigito = "02",
                        .conta = "54321",
                        .contaDigito = "0",
                        .cedente = "12345"}};
const Leiaute kBradesco{"bradesco/core",
                        cobBradesco,
                        {.agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "12345",
                         .contaDigito = "6",
                         .cedente = "4567890",
                         .convenio = "445566"}};
const Leiaute kBancoBrasil{"bancobrasil/core",
                           cobBancoDoBrasil,
                           {.agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "12345",
                            .contaDigito = "6",
                            .convenio = "123456",
                            .modalidade = "019"}};

const Leiaute kSantander{"santander/core",
                         cobSantander,
                         {.juridica = true,
                          .agencia = "3456",
                          .agenciaDigito = "7",
                          .conta = "1300123",
                          .contaDigito = "4",
                          .cedente = "9876543",
                          .modalidade = "101",
                          .transmissao = "34560009876543",
                          .tipoPix = tchEmail,
                          .pix = "pix@mercearia.com.br"}};

const Leiaute kCaixa{
    "caixa/core",
    cobCaixaEconomica,
    {.agencia = "01234", .conta = "12345", .contaDigito = "6", .cedente = "123456"},
    "RG"};

const Leiaute kCaixaSicob{"caixa/core",
                          cobCaixaSicob,
                          {.agencia = "1234",
                           .conta = "123",
                           .contaDigito = "6",
                           .cedente = "87000000123",
                           .convenio = "123456"},
                          "SR",
                          "sicob_"};

const Leiaute kSicoob{"sicoob/core",
                      cobBancoob,
                      {.agencia = "3069",
                       .agenciaDigito = "1",
                       .conta = "123456",
                       .contaDigito = "7",
                       .cedente = "1234567",
                       .modalidade = "01"},
                      "1"};

const Leiaute kItau{"itau/core",
                    cobItau,
                    {.juridica = true,
                     .agencia = "0057",
                     .conta = "12345",
                     .contaDigito = "6",
                     .pix = "pix@mercearia.com.br"},
                    "109"};

const Leiaute kBanrisul{"banrisul/core",
                        cobBanrisul,
                        {.juridica = true,
                         .agencia = "1102",
                         .conta = "0612345",
                         .contaDigito = "8",
                         .cedente = "900015046",
                         .convenio = "123456789"},
                        "1"};

const Leiaute kBanestes{
    "banestes/core",
    cobBanestes,
    {.juridica = true, .agencia = "123", .conta = "12345678901", .contaDigito = "5"},
    "1"};

const Leiaute kHsbc{"hsbc/core",
                    cobHSBC,
                    {.juridica = true,
                     .agencia = "0123",
                     .conta = "12345",
                     .contaDigito = "67",
                     .cedente = "1234567",
                     .convenio = "98765"},
                    "CSB"};

const Leiaute kNordeste{"nordeste/core",
                        cobBancoDoNordeste,
                        {.juridica = true, .agencia = "1234", .conta = "12345", .contaDigito = "6"},
                        "01"};

const Leiaute kMercantil{"mercantil/core",
                         cobBancoMercantil,
                         {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "12345678",
                          .contaDigito = "9",
                          .cedente = "123456789"},
                         "01"};

const Leiaute kBrb{
    "brb/core",
    cobBRB,
    {.juridica = true, .agencia = "123", .conta = "12345", .contaDigito = "6", .modalidade = "1"},
    ""};

const Leiaute kUnicredRS{"unicred/core",
                         cobUnicredRS,
                         {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "1234567",
                          .contaDigito = "8",
                          .cedente = "12345"},
                         "21",
                         "rs_"};

const Leiaute kUnicredSC{"unicred/core",
                         cobUnicredSC,
                         {.juridica = true,
                          .agencia = "1234",
                          .conta = "1234567",
                          .contaDigito = "8",
                          .cedente = "12345"},
                         "109",
                         "sc_"};

const Leiaute kUnicredES{"unicred/core",
                         cobUnicredES,
                         {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "12345678",
                          .contaDigito = "9",
                          .cedente = "12345"},
                         "21",
                         "es_"};

const Leiaute kBic{"bic/core",
                   cobBicBanco,
                   {.juridica = true,
                    .agencia = "1234",
                    .agenciaDigito = "5",
                    .conta = "1234567",
                    .contaDigito = "8",
                    .cedente = "123",
                    .modalidade = "019",
                    .transmissao = "1234567890"},
                   "09"};

const Leiaute kBradescoSicoob{"bradescosicoob/core",
                              cobBradescoSICOOB,
                              {.juridica = true,
                               .agencia = "1234",
                               .agenciaDigito = "5",
                               .conta = "1234567",
                               .contaDigito = "8",
                               .cedente = "1234567",
                               .convenio = "12"},
                              "09"};

const Conta kContaAmazonia = {.juridica = true,
                              .agencia = "123",
                              .agenciaDigito = "4",
                              .conta = "1234567",
                              .contaDigito = "8",
                              .cedente = "1234",
                              .convenio = "1234"};
// CNAB 240 both ways; the CNAB 400 return of the convênio of up to 6 characters (variant A).
const Leiaute kAmazonia{"amazonia/core", cobBancoDaAmazonia, kContaAmazonia, "011"};
const Leiaute kAmazoniaA{"amazonia/core", cobBancoDaAmazonia, kContaAmazonia, "011", "a_"};

const Leiaute kUniprime{"uniprime/core",
                        cobUniprime,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "12345"},
                        "09"};

const Leiaute kSafra{"safra/core",
                     cobBancoSafra,
                     {.juridica = true,
                      .agencia = "1234",
                      .agenciaDigito = "5",
                      .conta = "12345678",
                      .contaDigito = "9"},
                     "1"};

const Leiaute kSafraBradesco{"safra/core",
                             cobSafraBradesco,
                             {.juridica = true,
                              .agencia = "1234",
                              .agenciaDigito = "5",
                              .conta = "1234567",
                              .contaDigito = "8",
                              .cedente = "12345123456708"},
                             "09",
                             "bradesco_"};

const Leiaute kAilos{"ailos/core",
                     cobBancoAilos,
                     {.juridica = true,
                      .agencia = "1234",
                      .agenciaDigito = "5",
                      .conta = "12345",
                      .contaDigito = "6",
                      .convenio = "123456"},
                     "01"};

const Conta kContaCredisis = {.juridica = true,
                              .agencia = "1234",
                              .agenciaDigito = "5",
                              .conta = "12345",
                              .contaDigito = "6",
                              .convenio = "123456"};
// CNAB 240 both ways; the CNAB 400 return of the convênio of up to 6 digits (variant A).
const Leiaute kCredisis{"credisis/core", cobCrediSIS, kContaCredisis, "09"};
const Leiaute kCredisisA{"credisis/core", cobCrediSIS, kContaCredisis, "09", "a_"};

const Leiaute kBrasilSicoob{"brasilsicoob/core",
                            cobBancoDoBrasilSICOOB,
                            {.juridica = true,
                             .agencia = "1234",
                             .agenciaDigito = "5",
                             .conta = "1234567",
                             .contaDigito = "8",
                             .convenio = "1234567",
                             .transmissao = "7654321"},
                            "17",
                            "",
                            1,
                            1};

const Leiaute kBanese{"banese/core",
                      cobBanese,
                      {.juridica = true, .agencia = "12", .conta = "1234567", .contaDigito = "8"},
                      "1"};
// The CNAB 240 return carries an account of 5 digits and the beneficiary code.
const Leiaute kBanese240{"banese/core",
                         cobBanese,
                         {.juridica = true,
                          .agencia = "12",
                          .conta = "12345",
                          .contaDigito = "8",
                          .cedente = "123458",
                          .convenio = "123456"},
                         "1"};

const Leiaute kCitiBank{"citibank/core",
                        cobCitiBank,
                        {.juridica = true,
                         .agencia = "1230",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "1234567890",
                         .convenio = "1234567890",
                         .modalidade = "1"},
                        "1"};
const Conta kContaPine = {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "123456",
                          .contaDigito = "7",
                          .cedente = "1234567"};
const Leiaute kPine{"pine/core", cobBancoPine, kContaPine, "112"};
const Leiaute kPineBradesco{"pine/core", cobBancoPineBradesco, kContaPine, "09"};
const Leiaute kAlfa{"alfa/core",
                    cobBancoAlfa,
                    {.juridica = true,
                     .agencia = "1234",
                     .agenciaDigito = "5",
                     .conta = "123456",
                     .contaDigito = "7",
                     .cedente = "12345"},
                    "09"};
const Leiaute kC6{"c6/core",
                  cobBancoC6,
                  {.juridica = true,
                   .agencia = "0001",
                   .agenciaDigito = "0",
                   .conta = "1234567",
                   .contaDigito = "8",
                   .cedente = "4567890"},
                  "10"};
const Leiaute kPefisa{"pefisa/core",
                      cobBancoPefisa,
                      {.juridica = true,
                       .agencia = "0001",
                       .conta = "1234567",
                       .contaDigito = "8",
                       .cedente = "4567890",
                       .transmissao = "12345678"},
                      "10"};
const Leiaute kRendimento{"rendimento/core",
                          cobBancoRendimento,
                          {.juridica = true,
                           .agencia = "1234",
                           .agenciaDigito = "5",
                           .conta = "1234567",
                           .contaDigito = "8",
                           .cedente = "4567890"},
                          "09"};
const Leiaute kMoneyPlus{"moneyplus/core",
                         cobMoneyPlus,
                         {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "1234567",
                          .contaDigito = "8",
                          .cedente = "4567890"},
                         "09"};

const Leiaute kABCBrasil{"abcbrasil/core",
                         cobBancoABCBrasil,
                         {.juridica = true,
                          .agencia = "1",
                          .agenciaDigito = "5",
                          .conta = "12345678",
                          .contaDigito = "9",
                          .cedente = "246000100012345",
                          .convenio = "246000100012345",
                          .modalidade = "1",
                          .transmissao = "246000100012345"},
                         "110"};

const Conta kContaCresol = {.juridica = true,
                            .agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "1234567",
                            .contaDigito = "8",
                            .cedente = "4455667",
                            .convenio = "4455667"};
const Leiaute kCresolSCRS{"cresol/core", cobBancoCresolSCRS, kContaCresol, "09"};
// The CNAB 240 return opens with a segment U that belongs to no title.
const Leiaute kCresol{"cresol/core", cobBancoCresol, kContaCresol, "09", "", 3};

const Leiaute kDaycoval{"daycoval/core",
                        cobDaycoval,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "123456789"},
                        "116"};

const Leiaute kSisprime{"sisprime/core",
                        cobBancoSisprime,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "4455667",
                         .convenio = "4455667"},
                        "09"};

const Leiaute kInter{"inter/core",
                     cobBancoInter,
                     {.juridica = true,
                      .agencia = "0001",
                      .agenciaDigito = "1",
                      .conta = "12345678",
                      .contaDigito = "9",
                      .cedente = "1234567"},
                     "109"};

const Leiaute kBS2{"bs2/core",
                   cobBS2,
                   {.juridica = true,
                    .agencia = "0001",
                    .agenciaDigito = "0",
                    .conta = "12345678",
                    .contaDigito = "0",
                    .cedente = "1234567"},
                   "14"};
const Leiaute kVortx{"vortx/core",
                     cobBancoVortx,
                     {.juridica = true,
                      .agencia = "1234",
                      .agenciaDigito = "5",
                      .conta = "12345",
                      .contaDigito = "6",
                      .cedente = "123456",
                      .transmissao = "12345678901234567890"},
                     "109"};

const Leiaute kOriginal{"original/core",
                        cobBancoOriginal,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "123456"},
                        "109"};

const Conta kContaSofisa = {.juridica = true,
                            .agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "12345",
                            .contaDigito = "6",
                            .cedente = "1234567",
                            .modalidade = "101",
                            .transmissao = "63700012345"};
const Leiaute kSofisa{"sofisa/core", cobBancoSofisa, kContaSofisa, "121"};
const Leiaute kSofisaSantander{"sofisa/core", cobBancoSofisaSantander, kContaSofisa, "101",
                               "santander_"};
const Leiaute kSofisaItau{"sofisa/core", cobBancoSofisaItau, kContaSofisa, "109", "itau_"};

const Leiaute kBTGPactual{"btgpactual/core",
                          cobBTGPactual,
                          {.juridica = true,
                           .agencia = "0001",
                           .agenciaDigito = "9",
                           .conta = "1234567",
                           .contaDigito = "8",
                           .cedente = "123456",
                           .convenio = "1234567"},
                          "1"};

const Leiaute kSulcredi{"sulcredi/core",
                        cobBancoSulcredi,
                        {.juridica = true,
                         .agencia = "0101",
                         .agenciaDigito = "7",
                         .conta = "12345",
                         .contaDigito = "6",
                         .convenio = "1234"},
                        "1"};

const Leiaute kVotorantim{"votorantim/core",
                          cobBancoVotorantim,
                          {.juridica = true,
                           .agencia = "1234",
                           .agenciaDigito = "5",
                           .conta = "123456",
                           .contaDigito = "7",
                           .cedente = "123456",
                           .convenio = "123456"},
                          "1"};

const Leiaute kFibra{
    "fibra/core",
    cobBancoFibra,
    {.juridica = true, .agencia = "1234", .conta = "123456789", .cedente = "1234567"},
    "110"};

const Leiaute kIndustrialBrasil{"industrialbrasil/core",
                                cobBancoIndustrialBrasil,
                                {.juridica = true,
                                 .agencia = "1234",
                                 .agenciaDigito = "5",
                                 .conta = "1234567",
                                 .contaDigito = "8",
                                 .cedente = "1234567"},
                                "110"};

const Leiaute kCredisan{"credisan/core",
                        cobBancoCredisan,
                        {.juridica = true,
                         .agencia = "0101",
                         .agenciaDigito = "5",
                         .conta = "12345",
                         .contaDigito = "6",
                         .convenio = "123456",
                         .modalidade = "01"},
                        "1"};

const Leiaute kBocomBBM{"bocombbm/core",
                        cobBancoBocomBBM,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "12345",
                         .contaDigito = "6",
                         .cedente = "4567890"},
                        "09"};

TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

void Preparar(TFxBoleto& b, const Leiaute& l, TFxLayoutRemessa formato) {
    RegistrarLeiautesDosBancos();
    b.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(14, 30, 15)); };
    b.Banco().SetTipoCobranca(l.tipo);
    b.LayoutRemessa = formato;
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Cidade = QStringLiteral("Osasco");
    c.CEP = QStringLiteral("06029-900");
    AplicarConta(c, l.cedente);
    // Original's company code and Sofisa's barcode carry the operation.
    if (l.tipo == cobBancoOriginal || l.tipo == cobBancoSofisa || l.tipo == cobBancoFibra ||
        l.tipo == cobBancoIndustrialBrasil) {
        c.Operacao = QStringLiteral("7654321");
    }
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
        // Credisan takes interest and fine as monthly rates only.
        if (l.tipo == cobBancoCredisan) {
            t->CodigoMoraJuros = cjTaxaMensal;
            t->ValorMoraJuros = 2;
            t->MultaValorFixo = false;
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
    const int cabecalho = formato == c240 ? l.cabecalho240 : 1;
    const int titulo = formato == c240 ? 2 : 1;
    QStringList saida = linhas.mid(0, cabecalho);
    const QStringList bloco = linhas.mid(cabecalho, titulo);
    for (int i = 0; i < kTitulos; ++i) {
        saida += bloco;
    }
    saida += linhas.mid(linhas.size() - (formato == c240 ? l.trailer240 : 1));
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
    // The fixtures of one bank's two formats belong to different agreements: the beneficiary
    // is taken from each file, as the reading of a file of another agreement is refused.
    b.LeCedenteRetorno = true;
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

// Each layout and format measured: its return read back, and its remittance where the layout
// writes that format.
struct Caso {
    const char* nome;
    const Leiaute& leiaute;
    TFxLayoutRemessa formato;
    bool remessa = true;
    bool leitura = true;  // false: the layout's return of that format is the base reader's
};

const Caso kCasos[] = {
    {"Sicredi400", kSicredi, c400},
    {"Sicredi240", kSicredi, c240},
    {"Bradesco400", kBradesco, c400},
    {"Bradesco240", kBradesco, c240},
    {"BancoBrasil400", kBancoBrasil, c400},
    {"BancoBrasil240", kBancoBrasil, c240},
    {"Santander400", kSantander, c400},
    {"Santander240", kSantander, c240},
    {"Caixa400", kCaixa, c400},
    {"Caixa240", kCaixa, c240},
    {"CaixaSicob400", kCaixaSicob, c400},
    {"CaixaSicob240", kCaixaSicob, c240},
    {"Sicoob400", kSicoob, c400},
    {"Sicoob240", kSicoob, c240},
    {"Itau400", kItau, c400},
    {"Itau240", kItau, c240},
    {"Banrisul400", kBanrisul, c400},
    {"Banrisul240", kBanrisul, c240},
    {"Banestes400", kBanestes, c400},
    {"Banestes240", kBanestes, c240},
    {"Hsbc400", kHsbc, c400},
    {"Hsbc240", kHsbc, c240, false},
    {"Nordeste400", kNordeste, c400},
    {"Mercantil400", kMercantil, c400},
    {"Brb400", kBrb, c400},
    {"UnicredRS400", kUnicredRS, c400},
    {"UnicredRS240", kUnicredRS, c240},
    {"UnicredSC400", kUnicredSC, c400},
    {"UnicredES400", kUnicredES, c400},
    {"UnicredES240", kUnicredES, c240},
    {"Bic400", kBic, c400},
    {"Amazonia240", kAmazonia, c240},
    {"Amazonia400", kAmazoniaA, c400, false},
    {"Uniprime400", kUniprime, c400},
    {"Uniprime240", kUniprime, c240, false},
    {"BradescoSicoob400", kBradescoSicoob, c400},
    {"Safra400", kSafra, c400},
    {"Safra240", kSafra, c240},
    {"SafraBradesco400", kSafraBradesco, c400},
    {"Ailos400", kAilos, c400},
    {"Ailos240", kAilos, c240},
    {"Credisis400", kCredisisA, c400},
    {"Credisis240", kCredisis, c240},
    {"BrasilSicoob240", kBrasilSicoob, c240},
    {"Banese400", kBanese, c400},
    {"Banese240", kBanese240, c240},
    {"CitiBank400", kCitiBank, c400},
    {"ABCBrasil400", kABCBrasil, c400},
    {"ABCBrasil240", kABCBrasil, c240},
    {"CitiBank240", kCitiBank, c240, true, false},
    {"CresolSCRS400", kCresolSCRS, c400},
    {"Cresol240", kCresol, c240},
    {"Daycoval400", kDaycoval, c400},
    {"Sisprime400", kSisprime, c400},
    {"Inter400", kInter, c400},
    {"BS2400", kBS2, c400},
    {"Vortx400", kVortx, c400},
    {"Original400", kOriginal, c400},
    {"Pine400", kPine, c400},
    {"PineBradesco400", kPineBradesco, c400},
    {"Alfa400", kAlfa, c400},
    {"MoneyPlus400", kMoneyPlus, c400},
    {"MoneyPlus240", kMoneyPlus, c240},
    {"C6400", kC6, c400},
    {"Pefisa400", kPefisa, c400},
    {"Rendimento400", kRendimento, c400},
    {"Sofisa400", kSofisa, c400},
    {"SofisaSantander400", kSofisaSantander, c400},
    {"SofisaItau400", kSofisaItau, c400},
    {"BTGPactual240", kBTGPactual, c240},
    {"Sulcredi240", kSulcredi, c240},
    {"Votorantim400", kVotorantim, c400},
    {"Fibra400", kFibra, c400},
    {"IndustrialBrasil400", kIndustrialBrasil, c400},
    {"Credisan400", kCredisan, c400},
    {"BocomBBM400", kBocomBBM, c400},
};

}  // namespace

int main(int argc, char** argv) {
    for (const Caso& caso : kCasos) {
        if (caso.remessa) {
            benchmark::RegisterBenchmark((std::string("Remessa/") + caso.nome).c_str(), Remessa,
                                         caso.leiaute, caso.formato)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const Caso& caso : kCasos) {
        if (!caso.leitura) {
            continue;
        }
        benchmark::RegisterBenchmark((std::string("Leitura/") + caso.nome).c_str(), Leitura,
                                     caso.leiaute, caso.formato)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
