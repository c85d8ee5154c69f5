// 500 bank slips of the standard layout prepared by the report engine and written as one PDF
// (goal: under 10 s on one core), beside the same 500 pages drawn straight with QPainter on a
// QPdfWriter (the same texts, rules, barcodes and QR codes at the same places) in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boletofc/core/fx_boleto_fc_fortes.h"
#include "banking/boletofc/core/layout_boleto.h"
#include "platform/report/barcode.h"
#include "platform/report/report_painter.h"

namespace {

using namespace banking;
namespace lb = banking::layout_boleto;

constexpr int kBoletos = 500;

class TFxBancoBench : public TFxBancoClass {
public:
    explicit TFxBancoBench(TFxBanco* dono) : TFxBancoClass(dono) {
        fpNumero = 341;
        fpDigito = 7;
        fpNome = QStringLiteral("BANCO BENCH");
    }
    // The free field of the bank-slip barcode has 25 positions, so the number is filled with zeros
    // on the left: "5000" becomes 21 zeros and 5000. A longer number would not be cut.
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& t) override {
        return t.NossoNumero().rightJustified(25, QChar('0'));
    }
};

// Both benchmarks fill their component here, so they print the same slips. The number, amount,
// payer and QR code text change from slip to slip, which gives each one its own symbols to encode.
void Preparar(TFxBoleto& b) {
    RegistrarLayout(cobBancoInter,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBench>(dono); });
    b.Banco().SetTipoCobranca(cobBancoInter);
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("98765"));
    c.ContaDigito = QStringLiteral("0");
    c.Logradouro = QStringLiteral("Rua das Flores");
    c.NumeroRes = QStringLiteral("100");
    c.Bairro = QStringLiteral("Centro");
    c.Cidade = QStringLiteral("Osasco");
    c.UF = QStringLiteral("SP");
    c.CEP = QStringLiteral("06029-900");
    for (int i = 0; i < kBoletos; ++i) {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->NumeroDocumento = QString::number(1000 + i);
        t->SetNossoNumero(QString::number(5000 + i));
        t->SetCarteira(QStringLiteral("109"));
        t->DataDocumento = platform::base::DateToTDateTime(QDate(2025, 3, 10));
        // Due dates run from 10 April to 9 May 2025 and start over at every thirtieth slip.
        t->SetVencimento(platform::base::DateToTDateTime(QDate(2025, 4, 10).addDays(i % 30)));
        t->SetValorDocumento(Currency::FromRaw((15075 + i) * 100LL));
        t->LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
        t->Sacado.NomeSacado = QStringLiteral("Cliente %1").arg(i);
        t->Sacado.CNPJCPF = QStringLiteral("12345678909");
        t->Sacado.Logradouro = QStringLiteral("Rua A");
        t->Sacado.Numero = QString::number(i);
        t->Sacado.Bairro = QStringLiteral("Centro");
        t->Sacado.Cidade = QStringLiteral("Osasco");
        t->Sacado.UF = QStringLiteral("SP");
        t->Sacado.CEP = QStringLiteral("06029-900");
        t->Mensagem = QStringList{QStringLiteral("Referente ao pedido %1").arg(i)};
        t->PercentualMulta = 2;
        t->QrCode.emv = QStringLiteral(
                            "00020101021226830014br.gov.bcb.pix2561pix.example.com/qr/v2/%1"
                            "5204000053039865802BR5923Mercearia Sao Joao Ltda6006Osasco6304ABCD")
                            .arg(i);
    }
}

// Maps the field names used by the layout tables to the values of one slip. The keys must match
// the tables' spelling exactly: a name absent from here reads as empty text in Desenhar, with no
// error.
QHash<QString, QString> Valores(const TCamposBoleto& c) {
    return {{"BANCO", c.Banco},
            {"LOCALPAGAMENTO", c.LocalPagamento},
            {"CEDENTE", c.Cedente},
            {"ENDERECOCEDENTE", c.EnderecoCedente},
            {"DATADOCUMENTO", c.DataDocumento},
            {"NUMERODOCUMENTO", c.NumeroDocumento},
            {"ESPECIEDOC", c.EspecieDoc},
            {"ACEITE", c.Aceite},
            {"DATAPROCESSAMENTO", c.DataProcessamento},
            {"USOBANCO", c.UsoBanco},
            {"CARTEIRA", c.Carteira},
            {"ESPECIE", c.Especie},
            {"INSTRUCOES", c.Instrucoes},
            {"VENCIMENTO", c.Vencimento},
            {"CODIGOCEDENTE", c.CodigoCedente},
            {"NOSSONUMERO", c.NossoNumero},
            {"VALORDOCUMENTO", c.ValorDocumento},
            {"SACADO", c.Sacado},
            {"ENDERECOSACADO", c.EnderecoSacado},
            {"DOCUMENTOSACADO", c.DocumentoSacado},
            {"AVALISTA", c.Avalista},
            {"ENDERECOAVALISTA", c.EnderecoAvalista},
            {"ORIENTACOES", c.Orientacoes},
            {"SOFTWAREHOUSE", c.SoftwareHouse},
            {"LINHADIGITAVEL", c.LinhaDigitavel},
            {"CODIGOBARRAS", c.CodigoBarras},
            {"PIX", c.Pix}};
}

// Stretches the symbol to fill the rectangle, whatever its number of modules: 25 modules across 25
// mm are 1 mm wide each, and a symbol with a single row takes the whole height. Width and height
// scale separately, so a QR code stays square only in a square rectangle.
void Simbolo(QPainter& p, const platform::report::BarcodeSymbol& s, const QRectF& r) {
    const double w = r.width() / s.Width();
    const double h = r.height() / static_cast<double>(s.rows.size());
    for (std::size_t y = 0; y < s.rows.size(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            // Only dark modules are painted; the light ones are the bare page.
            if (s.rows[y][static_cast<std::size_t>(x)]) {
                p.fillRect(QRectF(r.left() + x * w, r.top() + static_cast<double>(y) * h, w, h),
                           Qt::black);
            }
        }
    }
}

// One slip drawn straight from the layout tables, in millimetres.
void Desenhar(QPainter& p, const TCamposBoleto& c) {
    const QHash<QString, QString> v = Valores(c);
    // Item positions are relative to their own band; topo moves them to the band's place on the
    // page, in layout units, before the conversion to millimetres.
    auto itens = [&](const std::vector<lb::TItem>& lista, double topo) {
        for (const lb::TItem& i : lista) {
            // An item without a height gets 1.25 times its font height, rounded up: 7 gives 8.75,
            // so 9 units.
            const double h = i.h > 0 ? i.h : std::ceil(i.altura * 1.25);
            const QRectF r(i.x * lb::kMmPorUnidade, (topo + i.y) * lb::kMmPorUnidade,
                           i.w * lb::kMmPorUnidade, h * lb::kMmPorUnidade);
            // Fixed text wins over a field name; an item with neither has empty text.
            const QString texto = i.texto ? QString::fromUtf8(i.texto)
                                          : (i.campo ? v.value(QLatin1String(i.campo)) : QString());
            switch (i.tipo) {
                // Logos are not drawn here, so this side of the comparison carries no image work.
                case lb::TTipo::Logo:
                    break;
                case lb::TTipo::Barras:
                    Simbolo(p,
                            platform::report::EncodeBarcode(
                                platform::report::BarcodeType::Interleaved2of5, texto),
                            r);
                    break;
                case lb::TTipo::QrCode:
                    // A slip without Pix text leaves the place of the QR code blank.
                    if (!texto.isEmpty()) {
                        Simbolo(p,
                                platform::report::EncodeBarcode(
                                    platform::report::BarcodeType::QrCode, texto),
                                r);
                    }
                    break;
                case lb::TTipo::Texto: {
                    if (texto.isEmpty()) {
                        break;
                    }
                    platform::report::TextStyle estilo;
                    estilo.family = i.fonte == lb::TFonte::CourierNew ? "Courier New" : "Arial";
                    estilo.pointSize = i.altura * lb::kPontosPorUnidade;
                    estilo.bold = i.negrito;
                    p.setFont(platform::report::FontOf(estilo));
                    const int alinha =
                        i.alinhamento == platform::report::HAlign::Right    ? Qt::AlignRight
                        : i.alinhamento == platform::report::HAlign::Center ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
                    // Only items with a height of their own wrap; the others have a box one line
                    // high, where a wrapped second line would not fit.
                    p.drawText(r, alinha | Qt::AlignTop | (i.h > 0 ? Qt::TextWordWrap : 0), texto);
                    break;
                }
            }
        }
    };
    // Takes the same band offset as the items, so that rules and texts stay aligned.
    auto reguas = [&](const std::vector<lb::TRegua>& lista, double topo) {
        for (const lb::TRegua& r : lista) {
            p.drawLine(QPointF(r.x1 * lb::kMmPorUnidade, (topo + r.y1) * lb::kMmPorUnidade),
                       QPointF(r.x2 * lb::kMmPorUnidade, (topo + r.y2) * lb::kMmPorUnidade));
        }
    };
    // The painter's unit is the millimetre, so the rules are 0.2 mm thick.
    p.setPen(QPen(Qt::black, 0.2));
    itens(lb::ItensBanda1(), 0);
    reguas(lb::ReguasBanda1(), 0);
    // The second band starts where the first ends; both its items and its rules need this offset.
    itens(lb::ItensBanda2(), lb::kAlturaBanda1);
    reguas(lb::ReguasBanda2(), lb::kAlturaBanda1);
}

// Slips are created once, outside the timing. Each pass pays for filling and laying out the report
// and for writing the PDF, which replaces the file of the pass before.
void BM_BoletosMotorDeRelatorioPdf(benchmark::State& state) {
    QTemporaryDir dir;
    TFxBoleto b;
    Preparar(b);
    TFxBoletoFCFortes fc;
    // The component is given a pointer, so b is declared first and outlives fc.
    fc.SetFxBoleto(&b);
    for (auto _ : state) {
        const platform::report::PreparedReport r = fc.Preparar();
        // BO_BENCH_SAIDA keeps the PDF in that folder, to look at.
        const QString pasta = qEnvironmentVariable("BO_BENCH_SAIDA", dir.path());
        platform::report::ExportPdf(r, pasta + QStringLiteral("/boletos.pdf"));
        benchmark::DoNotOptimize(r.PageCount());
    }
    // The library divides this total by the measured CPU time: three passes make 1,500 pages, so 3
    // seconds would show 500 pages/s.
    state.counters["paginas/s"] = benchmark::Counter(
        kBoletos * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The report component serves only to fill in the fields of each slip; layout and drawing go
// straight to the painter. Filling the fields is inside the timing, as it is for the report
// engine.
void BM_BoletosQPainterDireto(benchmark::State& state) {
    QTemporaryDir dir;
    TFxBoleto b;
    Preparar(b);
    TFxBoletoFCFortes fc;
    fc.SetFxBoleto(&b);
    for (auto _ : state) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("direto.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the origin is the corner of the sheet, which the layout coordinates
        // count from.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        QPainter p(&pdf);
        // Turns millimetres into device dots: 1200 dots per inch over 25.4 mm is about 47.24 dots
        // per mm, so the 210 mm of an A4 width are about 9,921 dots. The 1200 must equal the
        // resolution set above, or the whole slip changes size.
        p.scale(1200 / 25.4, 1200 / 25.4);
        bool primeira = true;
        for (const auto& t : b.ListadeBoletos) {
            // The writer already opens with a page, so a new one is asked for only from the second
            // slip on: 499 times for 500 slips. Asking before the first would leave a blank sheet
            // in front.
            if (!primeira) {
                pdf.newPage();
            }
            primeira = false;
            Desenhar(p, fc.PreencherCampos(*t));
        }
        // Ending the painter completes the PDF, so that work is counted in the pass.
        p.end();
    }
    state.counters["paginas/s"] = benchmark::Counter(
        kBoletos * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Three fixed passes for both, so that each side prints the same 1,500 slips instead of a number
// chosen by the library.
BENCHMARK(BM_BoletosMotorDeRelatorioPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoletosQPainterDireto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this must come first; it lets
    // the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a live QGuiApplication, so it is created before any benchmark runs.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
