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
#include "bench/cnab_leiautes_bench_leiautes.h"

namespace {

using namespace banking;

// One count serves the titles built, the titles repeated in the return, the check after reading
// and the items reported, so the titles per second stay true when it is changed.
constexpr int kTitulos = 10000;

// The result counts in days, which lets Titulos add a plain number to it to move a due date.
TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

// Both benchmarks call this first, on a new component. The library may call a benchmark function
// several times while it settles the number of iterations, so this runs more than once per process
// and the registration of the layouts has to bear being repeated.
void Preparar(TFxBoleto& b, const Leiaute& l, TFxLayoutRemessa formato) {
    RegistrarLeiautesDosBancos();
    // A fixed clock keeps what the component takes from it the same on every run. Its day, 10
    // March 2025, is also the document date of the titles.
    b.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(14, 30, 15)); };
    b.Banco().SetTipoCobranca(l.tipo);
    b.LayoutRemessa = formato;
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Cidade = QStringLiteral("Osasco");
    c.CEP = QStringLiteral("06029-900");
    // Only the fields the account gives are written here; the name, registration number, city and
    // postal code above are common to all layouts.
    AplicarConta(c, l.cedente);
    // Original's company code and Sofisa's barcode carry the operation.
    if (l.tipo == cobBancoOriginal || l.tipo == cobBancoSofisa || l.tipo == cobBancoFibra ||
        l.tipo == cobBancoIndustrialBrasil) {
        // The test is on the exact collection type: kSofisaSantander and kSofisaItau share the
        // account of kSofisa but have types of their own, so they run without an operation.
        c.Operacao = QStringLiteral("7654321");
    }
}

// Fills the list of a component that Preparar has set up. Parity splits the titles: even ones have
// a person as payer and a percentage fine, odd ones a company, a fixed fine and a guarantor. Each
// file written thus takes both branches of these choices, in equal shares. The return benchmark
// does not call this, as its titles come from the file.
void Titulos(TFxBoleto& b, const Leiaute& l) {
    b.ListadeBoletos.Reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TFxTitulo* t = b.CriarTituloNaLista();
        const bool par = i % 2 == 0;
        t->SetCarteira(QString::fromLatin1(l.carteira));
        t->NumeroDocumento = QString::number(100000 + i);
        // The numbers run from 1 to 90,000 and then start again. With 10,000 titles they go from 1
        // to 10,000 without a repeat; a kTitulos above 90,000 would bring duplicates.
        t->SetNossoNumero(QString::number(i % 90000 + 1));
        t->DataDocumento = Dia(2025, 3, 10);
        // Due dates cycle through 60 days, from 10 April (i = 0) to 8 June 2025 (i = 59), then
        // start again at i = 60.
        t->SetVencimento(Dia(2025, 4, 10) + i % 60);
        // The raw value goes from 1,500,000 to 2,499,900 in steps of 100. With the four decimals
        // of a Delphi Currency that is 150.00 to 249.99, one cent more for each title, so the
        // amounts all differ.
        t->SetValorDocumento(Currency::FromRaw((15000 + i) * 100));
        t->CodigoMoraJuros = cjValorDia;
        // The second message line below quotes this amount per day; change both together.
        t->ValorMoraJuros = 0.05;
        t->DataMoraJuros = Dia(2025, 4, 11);
        t->MultaValorFixo = !par;
        // The flag above decides how this number is read: 2 is a percentage on even titles, 3.5 an
        // amount on odd ones.
        t->PercentualMulta = par ? 2 : 3.5;
        t->DataMulta = Dia(2025, 4, 11);
        t->TipoDesconto = tdValorFixoAteDataInformada;
        // The discount ends before the earliest due date, 10 April, and its 3.00 is well below the
        // smallest title value, so it fits every title.
        t->DataDesconto = Dia(2025, 4, 5);
        t->ValorDesconto = Currency::FromInt(3);
        t->Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        // A reference, so the lines below fill the payer inside the title itself and nothing has
        // to be stored back.
        TFxSacado& s = t->Sacado;
        s.TipoPessoa = par ? pFisica : pJuridica;
        s.NomeSacado = QStringLiteral("José Ninguém %1").arg(i);
        // The two kinds of payer give registration numbers of different lengths, 11 and 14 digits,
        // both with punctuation.
        s.CNPJCPF = par ? QStringLiteral("123.456.789-09") : QStringLiteral("11.444.777/0001-61");
        s.Logradouro = QStringLiteral("Rua São Tomé");
        s.Numero = QString::number(i % 1000);
        s.Bairro = QStringLiteral("Centro");
        s.Cidade = QStringLiteral("Carapicuíba");
        s.UF = QStringLiteral("SP");
        s.CEP = QStringLiteral("06300-100");
        // Odd titles only, so that titles with and without a guarantor alternate in the same file.
        if (!par) {
            s.SacadoAvalista.NomeAvalista = QStringLiteral("Carlos Avalista");
            s.SacadoAvalista.CNPJCPF = QStringLiteral("529.982.247-25");
        }
        // Credisan takes interest and fine as monthly rates only.
        if (l.tipo == cobBancoCredisan) {
            // This has to come after the general values, which it replaces. With the flag cleared,
            // the 3.5 of the odd titles becomes a percentage too; the dates stay as set above.
            t->CodigoMoraJuros = cjTaxaMensal;
            t->ValorMoraJuros = 2;
            t->MultaValorFixo = false;
        }
    }
}

// The layout's test return with its first title repeated to kTitulos titles (CNAB 400: the
// first detail line and the lines of type 4/8 after it; CNAB 240: segments T and U).
QByteArray Retorno(const Leiaute& l, TFxLayoutRemessa formato) {
    // For kCaixaSicob in CNAB 240 the path ends in /caixa/core/testdata/sicob_retorno240.ret. The
    // three parts go in by one arg call, in the order folder, prefix, file name.
    QFile f(QString(bo_caminhos::BANKING_SOURCE_DIR() + QStringLiteral("/%1/testdata/%2%3"))
                .arg(QLatin1String(l.pasta), QLatin1String(l.prefixo),
                     formato == c240 ? QStringLiteral("retorno240.ret")
                                     : QStringLiteral("retorno400.ret")));
    if (!f.open(QIODevice::ReadOnly)) {
        // An empty array stands for a file that did not open. Leitura does not test for it; the
        // title count after the reading is what tells.
        return {};
    }
    // The file is cut by line position, not by record type. With the usual two header and two
    // trailer lines, a CNAB 240 return becomes 2 + 2 x 10,000 + 2 = 20,004 lines; a CNAB 400 one
    // becomes 1 + 10,000 + 1 = 10,002.
    const QStringList linhas = LerLinhasArquivo(f.readAll());
    const int cabecalho = formato == c240 ? l.cabecalho240 : 1;
    const int titulo = formato == c240 ? 2 : 1;
    QStringList saida = linhas.mid(0, cabecalho);
    // The lines are copied unchanged, so every repeated title has the same number and values as
    // the first.
    const QStringList bloco = linhas.mid(cabecalho, titulo);
    for (int i = 0; i < kTitulos; ++i) {
        saida += bloco;
    }
    // Counted from the end of the file, so whatever the test file holds between its first title
    // and its trailer is left out.
    saida += linhas.mid(linhas.size() - (formato == c240 ? l.trailer240 : 1));
    return GravarLinhasArquivo(saida);
}

// The component and its titles are built before the loop and stay out of the measured time. Each
// pass writes the same titles again through the same component, so generating a file must leave
// the list fit for the next pass.
void Remessa(benchmark::State& state, const Leiaute& l, TFxLayoutRemessa formato) {
    TFxBoleto b;
    Preparar(b, l, formato);
    Titulos(b, l);
    for (auto _ : state) {
        // A new array for each pass, so that each file starts empty; its growth is part of the
        // time measured. It is declared before the buffer, which keeps a pointer to it and must be
        // destroyed first.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        b.NomeArqRemessa = QStringLiteral("bench.rem");
        benchmark::DoNotOptimize(b.GerarRemessaStream(1, buffer));
    }
    // The library divides this by the elapsed time: 20 passes are 200,000 titles, and if they take
    // one second the rate is 200,000 per second.
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// Measures reading alone: the return is put together once, before the loop, and each pass reads it
// from memory into the same component.
void Leitura(benchmark::State& state, const Leiaute& l, TFxLayoutRemessa formato) {
    TFxBoleto b;
    Preparar(b, l, formato);
    // The fixtures of one bank's two formats belong to different agreements: the beneficiary
    // is taken from each file, as the reading of a file of another agreement is refused.
    b.LeCedenteRetorno = true;
    const QByteArray arquivo = Retorno(l, formato);
    for (auto _ : state) {
        // QBuffer needs an array it may change, and arquivo is constant. Copying a QByteArray
        // shares its data, so this adds next to nothing to the time; the new buffer starts each
        // pass at the first byte.
        QByteArray copia = arquivo;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        b.LerRetorno(&buffer);
        // The exact count must hold after every pass. It catches a return that was not found or
        // only partly read, and also a list that keeps the titles of the pass before, which would
        // hold 20,000 after the second one.
        if (b.ListadeBoletos.Count() != kTitulos) {
            // The error marks the run as failed in the report, but does not leave the loop by
            // itself, hence the break.
            state.SkipWithError("return not read");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// Each layout and format measured: its return read back, and its remittance where the layout
// writes that format.
struct Caso {
    // Follows "Remessa/" or "Leitura/" in the benchmark's name, so it should be unique and can be
    // used in a filter.
    const char* nome;
    const Leiaute& leiaute;
    TFxLayoutRemessa formato;
    // False for Hsbc240, Amazonia400 and Uniprime240, for which only the return is measured.
    bool remessa = true;
    bool leitura = true;  // false: the layout's return of that format is the base reader's
};

// A new layout is measured once it has a row here. Where the formats need different accounts or
// files, the rows of one bank point to different constants, as Banese400 and Banese240 do.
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

// The benchmarks come from a table at run time, so they are registered here, before the library
// parses its options and runs the ones selected.
int main(int argc, char** argv) {
    for (const Caso& caso : kCasos) {
        if (caso.remessa) {
            benchmark::RegisterBenchmark((std::string("Remessa/") + caso.nome).c_str(), Remessa,
                                         caso.leiaute, caso.formato)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // A second loop over the same table, so that the report lists all remittances first and the
    // returns after them.
    for (const Caso& caso : kCasos) {
        if (!caso.leitura) {
            continue;
        }
        benchmark::RegisterBenchmark((std::string("Leitura/") + caso.nome).c_str(), Leitura,
                                     caso.leiaute, caso.formato)
            ->Unit(benchmark::kMillisecond);
    }
    // Takes the options it knows out of argv; what is left besides the program name is unknown,
    // and the program then ends with 1 without measuring.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
