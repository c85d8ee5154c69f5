/*
 * Supplies the fixed inputs of the layout benchmarks, each constant tying a collection type to an
 * account, a wallet and a return file. During setup the account goes through AplicarConta, which
 * copies the fields that are given into the component's beneficiary. The wallet is used for the
 * titles of a remittance, while the folder, prefix and line counts serve to find the test return
 * and cut it into header, title and trailer. The constants hold plain values and pointers to
 * literals, so they own nothing and can be copied freely. The account has to agree with the
 * layout's test return, so the two are changed together.
 */
#pragma once

// The accounts and layouts the CNAB bench writes and reads: each layout's folder, its
// collection type, the beneficiary of its test files and the shape of its CNAB 240 return.

#include "banking/boleto/core/fx_boleto.h"

namespace {

using namespace banking;

// The account of the layout's test files; a field left null is not set.
struct Conta {
    // False leaves the beneficiary's registration type as the component has it; AplicarConta does
    // not set the opposite type.
    bool juridica = false;
    // Codes are kept as text because their leading zeros and width count: "0165" is not the same
    // as 165.
    const char* agencia = nullptr;
    const char* agenciaDigito = nullptr;
    const char* conta = nullptr;
    const char* contaDigito = nullptr;
    const char* cedente = nullptr;
    const char* convenio = nullptr;
    const char* modalidade = nullptr;
    const char* transmissao = nullptr;
    // tchNenhuma plays the part that null has for the texts: the key type is then not touched.
    TFxPIXTipoChave tipoPix = tchNenhuma;
    // Independent of the type above: kItau gives a key without a type, kSantander gives both.
    const char* pix = nullptr;
};

// Nothing is cleared, so it is meant for a new beneficiary. Applying kItau after kSantander to the
// same object would keep the agency digit "7", as kItau gives none.
void AplicarConta(TFxCedente& c, const Conta& d) {
    // The literals are read as UTF-8; a null never reaches this, since each call below stands
    // behind a test of its pointer.
    const auto texto = [](const char* v) { return QString::fromUtf8(v); };
    // Set before the agency and account. This one, the agency and the account go through setters;
    // the other fields are assigned directly.
    if (d.juridica) {
        c.SetTipoInscricao(pJuridica);
    }
    // This test and those below are for null, not for content: a text that is given but empty
    // would still be set.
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
    // The type and the key are tested apart, so an account may give either one alone.
    if (d.tipoPix != tchNenhuma) {
        c.PIX.TipoChavePIX = d.tipoPix;
    }
    if (d.pix) {
        c.PIX.Chave = texto(d.pix);
    }
}

// The constants fill this by position, so the order of the fields matters: a new one belongs at
// the end, with a default. To reach a late field, the earlier ones have to be written out, as
// kBrasilSicoob does for its line counts.
struct Leiaute {
    // Leads to the testdata folder with the returns. Several layouts may share it and are then
    // told apart by the type and, where their files differ, by the prefix.
    const char* pasta;  // the layout's folder below banking/
    // Selects the bank in the component, and also the special cases of the benchmark: the
    // operation set in Preparar and the monthly rates in Titulos.
    TFxTipoCobranca tipo;
    Conta cedente;
    // Used only for the titles of a remittance. kSicredi, kBradesco and kBancoBrasil leave it out
    // and take this default; others write the same "09" in full.
    const char* carteira = "09";
    // Goes in front of the file name: "es_" leads to es_retorno400.ret and es_retorno240.ret.
    const char* prefixo = "";  // of the return files in testdata
    // The first title is taken right after these lines, so a wrong count shifts the repeated
    // block: with 1 in place of 2, it would be the lot header and the first segment T. CNAB 400
    // does not use it and counts one header line.
    int cabecalho240 = 2;      // header lines of the CNAB 240 return (file and lot)
    // Trailer lines of the CNAB 240 return, lot and file, counted from the end of the file. CNAB
    // 400 takes one line instead.
    int trailer240 = 2;
};

// Like the five layouts after it, this one does not set the registration type. The same account
// serves both formats.
const Leiaute kSicredi{"sicredi/core",
                       cobSicred,
                       {.agencia = "0165",
                        .agenciaDigito = "02",
                        .conta = "54321",
                        .contaDigito = "0",
                        .cedente = "12345"}};
// Beneficiary code and agreement are separate values here, "4567890" and "445566", each going to
// its own field.
const Leiaute kBradesco{"bradesco/core",
                        cobBradesco,
                        {.agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "12345",
                         .contaDigito = "6",
                         .cedente = "4567890",
                         .convenio = "445566"}};
// Identified by an agreement of 6 digits and the modality; the beneficiary code is null and so is
// not set.
const Leiaute kBancoBrasil{"bancobrasil/core",
                           cobBancoDoBrasil,
                           {.agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "12345",
                            .contaDigito = "6",
                            .convenio = "123456",
                            .modalidade = "019"}};

// The transmission code repeats other fields: "3456" is the agency and "0009876543" the
// beneficiary code filled with zeros to 10 digits. Change the three together. This is the one
// account that sets a PIX key type.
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

// The agency is written with 5 digits, leading zero included, and has no check digit. The wallet
// is a code of letters.
const Leiaute kCaixa{
    "caixa/core",
    cobCaixaEconomica,
    {.agencia = "01234", .conta = "12345", .contaDigito = "6", .cedente = "123456"},
    "RG"};

// Shares the folder of kCaixa, so the prefix keeps their returns apart. The 11-digit beneficiary
// code ends in the account number, "123".
const Leiaute kCaixaSicob{"caixa/core",
                          cobCaixaSicob,
                          {.agencia = "1234",
                           .conta = "123",
                           .contaDigito = "6",
                           .cedente = "87000000123",
                           .convenio = "123456"},
                          "SR",
                          "sicob_"};

// The modality "01" belongs to the account and the wallet "1" to the titles; they go to different
// objects.
const Leiaute kSicoob{"sicoob/core",
                      cobBancoob,
                      {.agencia = "3069",
                       .agenciaDigito = "1",
                       .conta = "123456",
                       .contaDigito = "7",
                       .cedente = "1234567",
                       .modalidade = "01"},
                      "1"};

// Has neither an agency digit nor a beneficiary code. The PIX key is given without a type, so the
// type stays as the component has it.
const Leiaute kItau{"itau/core",
                    cobItau,
                    {.juridica = true,
                     .agencia = "0057",
                     .conta = "12345",
                     .contaDigito = "6",
                     .pix = "pix@mercearia.com.br"},
                    "109"};

// The account keeps its leading zero, "0612345". Beneficiary code and agreement both have 9 digits
// but differ, so a mix-up of the two would show.
const Leiaute kBanrisul{"banrisul/core",
                        cobBanrisul,
                        {.juridica = true,
                         .agencia = "1102",
                         .conta = "0612345",
                         .contaDigito = "8",
                         .cedente = "900015046",
                         .convenio = "123456789"},
                        "1"};

// The account has 11 digits and the agency only 3, with no agency digit: widths unlike those of
// most layouts here.
const Leiaute kBanestes{
    "banestes/core",
    cobBanestes,
    {.juridica = true, .agencia = "123", .conta = "12345678901", .contaDigito = "5"},
    "1"};

// The account's check digit has two characters, "67". The CNAB 240 format of this layout is only
// read in the benchmark, not written.
const Leiaute kHsbc{"hsbc/core",
                    cobHSBC,
                    {.juridica = true,
                     .agencia = "0123",
                     .conta = "12345",
                     .contaDigito = "67",
                     .cedente = "1234567",
                     .convenio = "98765"},
                    "CSB"};

// Agency, account and account digit are all it needs; the beneficiary code and the agreement stay
// unset. Measured in CNAB 400 only.
const Leiaute kNordeste{"nordeste/core",
                        cobBancoDoNordeste,
                        {.juridica = true, .agencia = "1234", .conta = "12345", .contaDigito = "6"},
                        "01"};

// Measured in CNAB 400 only, with an account of 8 digits and a beneficiary code of 9.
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

// First of three layouts in one folder, each with its own collection type and file prefix. This
// one and kUnicredES are measured in both formats.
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

// Differs from its two neighbours in the wallet, "109" in place of "21", and in having no agency
// digit. Measured in CNAB 400 only.
const Leiaute kUnicredSC{"unicred/core",
                         cobUnicredSC,
                         {.juridica = true,
                          .agencia = "1234",
                          .conta = "1234567",
                          .contaDigito = "8",
                          .cedente = "12345"},
                         "109",
                         "sc_"};

// Its account has 8 digits where kUnicredRS and kUnicredSC have 7, so the accounts of the three
// cannot simply be merged into one.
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

// Gives a modality and a transmission code besides the short beneficiary code "123"; only its CNAB
// 400 format is measured.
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

// A layout with a folder and type of its own, apart from kBradesco; its agreement has only 2
// digits.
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

// Shared by the two constants below, so that both returns belong to one beneficiary. A change here
// has to suit both test files.
const Conta kContaAmazonia = {.juridica = true,
                              .agencia = "123",
                              .agenciaDigito = "4",
                              .conta = "1234567",
                              .contaDigito = "8",
                              .cedente = "1234",
                              .convenio = "1234"};
// CNAB 240 both ways; the CNAB 400 return of the convênio of up to 6 characters (variant A).
const Leiaute kAmazonia{"amazonia/core", cobBancoDaAmazonia, kContaAmazonia, "011"};
// Paired with CNAB 400 in the table of cases, for reading only; its file is a_retorno400.ret. The
// agreement "1234" has 4 characters, within the 6 that this variant allows.
const Leiaute kAmazoniaA{"amazonia/core", cobBancoDaAmazonia, kContaAmazonia, "011", "a_"};

// Both returns are read with this account, but a remittance is written in CNAB 400 only.
const Leiaute kUniprime{"uniprime/core",
                        cobUniprime,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "12345"},
                        "09"};

// No beneficiary code: the account is known by agency, number and digits alone. It serves both
// formats.
const Leiaute kSafra{"safra/core",
                     cobBancoSafra,
                     {.juridica = true,
                      .agencia = "1234",
                      .agenciaDigito = "5",
                      .conta = "12345678",
                      .contaDigito = "9"},
                     "1"};

// Same folder as kSafra, with a prefix for its own return. The 14-digit beneficiary code is made
// of the agency with its digit, "12345", the account "1234567", and "08", which ends in the
// account digit. Change these fields together.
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

// Known by its agreement, with no beneficiary code; one account serves both formats.
const Leiaute kAilos{"ailos/core",
                     cobBancoAilos,
                     {.juridica = true,
                      .agencia = "1234",
                      .agenciaDigito = "5",
                      .conta = "12345",
                      .contaDigito = "6",
                      .convenio = "123456"},
                     "01"};

// Shared by the two constants below. The agreement "123456" has just the 6 digits that variant A
// allows; a longer one would no longer match the CNAB 400 return.
const Conta kContaCredisis = {.juridica = true,
                              .agencia = "1234",
                              .agenciaDigito = "5",
                              .conta = "12345",
                              .contaDigito = "6",
                              .convenio = "123456"};
// CNAB 240 both ways; the CNAB 400 return of the convênio of up to 6 digits (variant A).
const Leiaute kCredisis{"credisis/core", cobCrediSIS, kContaCredisis, "09"};
// Unlike kAmazoniaA, this one is also measured writing: it stands for the CNAB 400 format both
// ways, and kCredisis for CNAB 240.
const Leiaute kCredisisA{"credisis/core", cobCrediSIS, kContaCredisis, "09", "a_"};

// The return has one header line and one trailer line, so the repeated file has 1 + 2 x 10,000 + 1
// = 20,002 lines. With the default of 2, the first segment T would be taken for a header and each
// repeated block would start at a segment U.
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

// Used for CNAB 400 only, with an account of 7 digits; kBanese240 takes its place in CNAB 240,
// where the beneficiary code "123458" is the account "12345" followed by its digit.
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

// Beneficiary code and agreement are the same 10 digits. The CNAB 240 format is only written in
// the benchmark; the return is read in CNAB 400 alone.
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
// One account for both layouts below, which differ in collection type and wallet.
const Conta kContaPine = {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "123456",
                          .contaDigito = "7",
                          .cedente = "1234567"};
// Neither this layout nor kPineBradesco gives a prefix, so both read the same CNAB 400 test file,
// each through its own collection type.
const Leiaute kPine{"pine/core", cobBancoPine, kContaPine, "112"};
const Leiaute kPineBradesco{"pine/core", cobBancoPineBradesco, kContaPine, "09"};
// Measured in CNAB 400 only, with a 6-digit account and a 5-digit beneficiary code.
const Leiaute kAlfa{"alfa/core",
                    cobBancoAlfa,
                    {.juridica = true,
                     .agencia = "1234",
                     .agenciaDigito = "5",
                     .conta = "123456",
                     .contaDigito = "7",
                     .cedente = "12345"},
                    "09"};
// The agency digit is "0", given as text and therefore set, which is not the same as leaving it
// null.
const Leiaute kC6{"c6/core",
                  cobBancoC6,
                  {.juridica = true,
                   .agencia = "0001",
                   .agenciaDigito = "0",
                   .conta = "1234567",
                   .contaDigito = "8",
                   .cedente = "4567890"},
                  "10"};
// Has no agency digit and adds a transmission code of 8 digits.
const Leiaute kPefisa{"pefisa/core",
                      cobBancoPefisa,
                      {.juridica = true,
                       .agencia = "0001",
                       .conta = "1234567",
                       .contaDigito = "8",
                       .cedente = "4567890",
                       .transmissao = "12345678"},
                      "10"};
// The account fields match those of kMoneyPlus, but each layout keeps its own copy, so one can
// follow its test file without touching the other.
const Leiaute kRendimento{"rendimento/core",
                          cobBancoRendimento,
                          {.juridica = true,
                           .agencia = "1234",
                           .agenciaDigito = "5",
                           .conta = "1234567",
                           .contaDigito = "8",
                           .cedente = "4567890"},
                          "09"};
// Serves both formats, so a change here has to suit two test returns.
const Leiaute kMoneyPlus{"moneyplus/core",
                         cobMoneyPlus,
                         {.juridica = true,
                          .agencia = "1234",
                          .agenciaDigito = "5",
                          .conta = "1234567",
                          .contaDigito = "8",
                          .cedente = "4567890"},
                         "09"};

// The same 15 digits stand in the beneficiary code, the agreement and the transmission code; keep
// the three equal. The agency is a single digit, which makes the writer fill the rest of a wider
// field.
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

// Shared by the two layouts below, one for each format; beneficiary code and agreement are equal.
// In kCresol three lines count as header: file, lot and the stray segment U are copied once, and
// the title block starts at the fourth line.
const Conta kContaCresol = {.juridica = true,
                            .agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "1234567",
                            .contaDigito = "8",
                            .cedente = "4455667",
                            .convenio = "4455667"};
// Stands for CNAB 400 only; kCresol has another collection type and stands for CNAB 240.
const Leiaute kCresolSCRS{"cresol/core", cobBancoCresolSCRS, kContaCresol, "09"};
// The CNAB 240 return opens with a segment U that belongs to no title.
const Leiaute kCresol{"cresol/core", cobBancoCresol, kContaCresol, "09", "", 3};

// Its wallet, "116", has 3 digits and its beneficiary code 9; measured in CNAB 400 only.
const Leiaute kDaycoval{"daycoval/core",
                        cobDaycoval,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "123456789"},
                        "116"};

// Beneficiary code and agreement hold the same value, so the two have to be changed together.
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

// Agency "0001" keeps its zeros as text; the account has 8 digits.
const Leiaute kInter{"inter/core",
                     cobBancoInter,
                     {.juridica = true,
                      .agencia = "0001",
                      .agenciaDigito = "1",
                      .conta = "12345678",
                      .contaDigito = "9",
                      .cedente = "1234567"},
                     "109"};

// Both check digits are "0": they are given, and so are set, unlike a digit left null.
const Leiaute kBS2{"bs2/core",
                   cobBS2,
                   {.juridica = true,
                    .agencia = "0001",
                    .agenciaDigito = "0",
                    .conta = "12345678",
                    .contaDigito = "0",
                    .cedente = "1234567"},
                   "14"};
// Carries the longest transmission code of the accounts here, 20 digits.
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

// The operation this layout needs is not part of Conta; Preparar sets it according to the
// collection type.
const Leiaute kOriginal{"original/core",
                        cobBancoOriginal,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "1234567",
                         .contaDigito = "8",
                         .cedente = "123456"},
                        "109"};

// Shared by the three layouts below, which differ in type, wallet and file prefix. A change here
// has to suit all three CNAB 400 returns.
const Conta kContaSofisa = {.juridica = true,
                            .agencia = "1234",
                            .agenciaDigito = "5",
                            .conta = "12345",
                            .contaDigito = "6",
                            .cedente = "1234567",
                            .modalidade = "101",
                            .transmissao = "63700012345"};
// The only one of the three to receive an operation from Preparar, which tests for this collection
// type.
const Leiaute kSofisa{"sofisa/core", cobBancoSofisa, kContaSofisa, "121"};
const Leiaute kSofisaSantander{"sofisa/core", cobBancoSofisaSantander, kContaSofisa, "101",
                               "santander_"};
// The wallet has to follow the layout, not the account: "109" here, "101" and "121" in the other
// two.
const Leiaute kSofisaItau{"sofisa/core", cobBancoSofisaItau, kContaSofisa, "109", "itau_"};

// Measured in CNAB 240 only; beneficiary code and agreement differ in length, 6 and 7 digits.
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

// CNAB 240 only, identified by an agreement of 4 digits with no beneficiary code.
const Leiaute kSulcredi{"sulcredi/core",
                        cobBancoSulcredi,
                        {.juridica = true,
                         .agencia = "0101",
                         .agenciaDigito = "7",
                         .conta = "12345",
                         .contaDigito = "6",
                         .convenio = "1234"},
                        "1"};

// Account, beneficiary code and agreement are all "123456", so a swap between them would not show
// in the output.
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

// Gives no check digit for agency or account, so both stay unset. Preparar adds the operation.
const Leiaute kFibra{
    "fibra/core",
    cobBancoFibra,
    {.juridica = true, .agencia = "1234", .conta = "123456789", .cedente = "1234567"},
    "110"};

// Also receives its operation from Preparar, by collection type; the account itself has no field
// for it.
const Leiaute kIndustrialBrasil{"industrialbrasil/core",
                                cobBancoIndustrialBrasil,
                                {.juridica = true,
                                 .agencia = "1234",
                                 .agenciaDigito = "5",
                                 .conta = "1234567",
                                 .contaDigito = "8",
                                 .cedente = "1234567"},
                                "110"};

// Its collection type makes Titulos replace the daily interest and fixed fines by monthly and
// percentage rates, so its titles differ from those of the other layouts.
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

// CNAB 400 only. As with the other constants, it is measured only because the table of cases has a
// row for it.
const Leiaute kBocomBBM{"bocombbm/core",
                        cobBancoBocomBBM,
                        {.juridica = true,
                         .agencia = "1234",
                         .agenciaDigito = "5",
                         .conta = "12345",
                         .contaDigito = "6",
                         .cedente = "4567890"},
                        "09"};

}  // namespace
