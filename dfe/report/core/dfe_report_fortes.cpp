/*
 * Carries the settings of TFxDFeReport into report layouts, PDF filters and logo images, and hands
 * prepared reports to a printer, a preview or a PDF export. Printing and previewing go through one
 * process-wide output object, which has to be installed before ImprimirTrabalho runs; the
 * GravarPDF overloads work without it. The remaining functions keep no state: they change the
 * object passed to them or return a new value. Failures that the user must see are raised as
 * EFxDFeException.
 */
#include "dfe/report/core/dfe_report_fortes.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/config/core/configuracoes.h"

namespace dfe {
namespace {

// Shared by the whole process and read without a lock, so installing must not overlap with
// printing on another thread.
TSaidaRelatorios* g_saida = nullptr;

}  // namespace

TRLPDFFilter::TRLPDFFilter() : DisplayName(QStringLiteral("Documento PDF")) {
    DocumentInfo.author = QStringLiteral("Gerador de relatórios do sistema de retaguarda");
    DocumentInfo.creator = QStringLiteral("Projeto Fx (Componente NF-e)");
}

TSaidaRelatorios* TSaidaRelatorios::Instalada() {
    return g_saida;
}

// Stores the bare pointer without taking ownership: the object must outlive its use here, and
// whoever destroys it has to install another or nullptr first. Nothing is done to the one
// replaced.
void TSaidaRelatorios::Instalar(TSaidaRelatorios* saida) {
    g_saida = saida;
}

// Leaves the stream empty and positioned at its start for a buffer or a file, so that a second
// document does not follow the bytes of the first.
void EsvaziarStream(QIODevice& stream) {
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        // Clearing the byte array does not move the device's position, so the next write would
        // otherwise start at the old offset.
        buffer->seek(0);
        return;
    }
    if (auto* arquivo = qobject_cast<QFileDevice*>(&stream)) {
        // Truncating a file also leaves its position where it was; the seek below, shared with
        // other random-access devices, brings it back to zero.
        arquivo->resize(0);
    }
    if (!stream.isSequential()) {
        stream.seek(0);
    }
}

// Unlike Instalada, which may return null, this throws when nothing is installed, so callers can
// use the reference without a check.
TSaidaRelatorios& TSaidaRelatorios::Atual() {
    if (!g_saida) {
        throw EFxDFeException(
            QStringLiteral("Impressão indisponível: nenhuma impressora foi preparada."));
    }
    return *g_saida;
}

void TDFeReportFortes::AjustarMargem(platform::report::ReportDefinition& layout,
                                     const TFxDFeReport& config) {
    layout.page.marginTop = config.MargemSuperior;
    layout.page.marginBottom = config.MargemInferior;
    layout.page.marginLeft = config.MargemEsquerda;
    layout.page.marginRight = config.MargemDireita;
}

void TDFeReportFortes::AjustarMargem(TRLReport& report, const TFxDFeReport& config) {
    AjustarMargem(report.Layout, config);
}

void TDFeReportFortes::AjustarReport(TRLReport& report, const TFxDFeReport& config) {
    report.ShowProgress = config.MostraStatus;
    // The setup dialog is asked for only when printing directly; with a preview on, MostraSetup
    // has no effect here.
    report.PrintDialog = config.MostraSetup && !config.MostraPreview;
}

void TDFeReportFortes::AjustarFiltroPDF(TRLPDFFilter& filtro, const TFxDFeReport& config,
                                        const QString& aFile) {
    QString arquivo = aFile.trimmed();
    if (arquivo.isEmpty()) {
        throw EFxDFeException(QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    }
    const qsizetype barra = arquivo.lastIndexOf('/');
    // Only '/' counts as a separator. "nota.pdf" gets PastaPrograma() in front, while
    // "pdf/nota.pdf" keeps its path and has "pdf/" created first.
    if (barra < 0) {
        arquivo = PastaPrograma() + arquivo;
    } else {
        const QString pasta = arquivo.left(barra + 1);
        std::error_code erro;
        const std::filesystem::path caminho(pasta.toStdString());
        std::filesystem::create_directories(caminho, erro);
        // create_directories reports an already existing folder as "nothing created" rather than
        // as an error, so its return value is ignored and the result is judged by the error code
        // and by the folder being there.
        if (erro || !std::filesystem::is_directory(caminho)) {
            throw EFxDFeException(QStringLiteral("Erro ao gerar PDF. Diretório: ") + pasta +
                                  QStringLiteral(" não pode ser criado"));
        }
    }
    filtro.ShowProgress = config.MostraStatus;
    filtro.FileName = arquivo;
}

void TDFeReportFortes::AjustarFiltroStream(TRLPDFFilter& filtro, const TFxDFeReport& config) {
    filtro.ShowProgress = config.MostraStatus;
}

// Accepts either a file path or the picture's own bytes held as text. The image is reset first, so
// every false return leaves it null instead of keeping an earlier logo.
bool TDFeReportFortes::CarregarLogo(QImage& aLogoImage, const QString& aLogo) {
    aLogoImage = QImage();
    const QString logo = aLogo.trimmed();
    if (logo.isEmpty()) {
        return false;
    }
    const QFileInfo arquivo(logo);
    // The length limit keeps long picture data from being looked up as a path. Once the text names
    // an existing file, the result depends on that file alone, with no second try as bytes.
    if (logo.size() < 4096 && arquivo.exists() && arquivo.isFile()) {
        aLogoImage = QImage(logo);
        return !aLogoImage.isNull();
    }
    // The text holds the picture's bytes (one character per byte).
    QByteArray bytes = aLogo.toLatin1();
    // Reads from the untrimmed aLogo, since a leading or trailing byte that looks like a blank
    // belongs to the picture.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.read(&aLogoImage)) {
        aLogoImage = QImage();
        return false;
    }
    return true;
}

bool TDFeReportFortes::CarregarLogo(TRLImage& aLogoImage, const QString& aLogo) {
    return CarregarLogo(aLogoImage.Picture, aLogo);
}

void TDFeReportFortes::AjustarLogo(TRLImage& aLogoImage,
                                   const TExpandeLogoMarcaConfig& aPropExpandeLogoMarca) {
    const TExpandeLogoMarcaConfig& p = aPropExpandeLogoMarca;
    aLogoImage.Scaled = p.Dimensionar;
    aLogoImage.Stretch = p.Esticar;
    // With all four values below 1 the logo keeps the rectangle the report gave it. A single value
    // of 1 or more is enough to copy all four, zeros included, so they should be configured
    // together.
    if (p.Altura < 1 && p.Esquerda < 1 && p.Topo < 1 && p.Largura < 1) {
        return;
    }
    aLogoImage.Top = p.Topo;
    aLogoImage.Left = p.Esquerda;
    aLogoImage.Height = p.Altura;
    aLogoImage.Width = p.Largura;
}

// Shrinks the caller's style one point at a time until the text fits or the size is no longer
// above the minimum. At that minimum the text may still be wider than the space, and the caller
// has to accept that.
void TDFeReportFortes::DiminuirFonteSeNecessario(platform::report::TextStyle& fonte,
                                                 const QString& texto, double largura,
                                                 int tamanhoMinimo) {
    const int minimo = std::max(tamanhoMinimo, 1);
    const double limite = Mm(largura);
    while (fonte.pointSize > minimo && platform::report::MeasureTextWidth(fonte, texto) > limite) {
        fonte.pointSize -= 1;
    }
}

// Justifies a line by replacing each '|' with blanks, trying longer and longer versions and
// keeping the last one measured below the width. The first version is returned even if it is
// already too wide.
QString TDFeReportFortes::EspacejarTextoGrafico(const QString& aText, double aWidth,
                                                const platform::report::TextStyle& aFonte) {
    const int marcas = static_cast<int>(aText.count('|'));
    const QStringList partes = aText.split('|');
    const int base = static_cast<int>(aText.size()) - marcas;
    const double limite = Mm(aWidth);
    // The text at a target length: the missing blanks spread over the marks, the first marks
    // taking one more when they do not divide evenly.
    auto espacejar = [&](int comprimento) {
        const int faltam = std::max(comprimento - base, 0);
        QString out = partes.front();
        for (int i = 1; i < partes.size(); ++i) {
            // For "a|b|c" the base is 3; at length 6 there are 3 blanks for 2 marks, so the first
            // mark takes 2 and the second takes 1.
            const int n = marcas > 0 ? faltam / marcas + ((i - 1) < faltam % marcas ? 1 : 0) : 0;
            out += QString(n, ' ') + partes.at(i);
        }
        return out;
    };
    // From the text's own length (each mark a blank) up; a width no text reaches stops at a
    // bound instead of growing without end.
    const int inicio = static_cast<int>(aText.size());
    QString resultado = espacejar(inicio);
    if (marcas == 0) {
        return resultado;
    }
    for (int comprimento = inicio; comprimento < inicio + 4096; ++comprimento) {
        const QString tentativa = espacejar(comprimento);
        if (platform::report::MeasureTextWidth(aFonte, tentativa) >= limite) {
            break;
        }
        resultado = tentativa;
    }
    return resultado;
}

QImage TDFeReportFortes::ImagemQRCode(const QString& texto) {
    const platform::report::BarcodeSymbol s =
        platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode, texto);
    const int n = s.Width();
    // One pixel per module plus a one-pixel white border, so a 21-module symbol gives a 23 by 23
    // image. Pixels hold palette indexes, 0 for black and 1 for white.
    QImage img(n + 2, static_cast<int>(s.rows.size()) + 2, QImage::Format_Mono);
    img.fill(1);  // white
    img.setColor(0, qRgb(0, 0, 0));
    img.setColor(1, qRgb(255, 255, 255));
    for (size_t y = 0; y < s.rows.size(); ++y) {
        for (int x = 0; x < n; ++x) {
            if (s.rows[y][static_cast<size_t>(x)]) {
                img.setPixel(x + 1, static_cast<int>(y) + 1, 0);
            }
        }
    }
    return img;
}

double TDFeReportFortes::FatorEscala(const TFxDFeReport& config) {
    return config.AlterarEscalaPadrao ? config.NovaEscala / kUnidadesPorPolegada : 1.0;
}

namespace {

void EscalarBanda(platform::report::Band& b, double fator, double horizontal) {
    b.height *= fator;
    for (platform::report::Element& e : b.elements) {
        // Horizontal and vertical factors are separate, and the font follows the vertical one.
        // With 0.5 and 1.0, a rectangle at (10, 20) sized 100 by 8 becomes (10, 10) sized 100 by
        // 4, and 10 pt text becomes 5 pt.
        e.rect = QRectF(e.rect.x() * horizontal, e.rect.y() * fator, e.rect.width() * horizontal,
                        e.rect.height() * fator);
        e.style.pointSize *= fator;
        e.shiftWithoutStrip *= horizontal;
        e.growWithoutStrip *= horizontal;
    }
}

void EscalarDados(platform::report::DataBand& m, double fator, double horizontal) {
    for (platform::report::Band* b : {&m.header, &m.detail, &m.footer})
        EscalarBanda(*b, fator, horizontal);
    for (platform::report::Group& g : m.groups) {
        EscalarBanda(g.header, fator, horizontal);
        EscalarBanda(g.footer, fator, horizontal);
    }
    // Detail bands may nest further details, so the function calls itself to reach every level.
    for (platform::report::DataBand& d : m.details)
        EscalarDados(d, fator, horizontal);
}

}  // namespace

// Changes the layout in place, so a second call multiplies the factors again. A zero or negative
// factor leaves everything untouched, and page margins are not scaled.
void TDFeReportFortes::EscalarLeiaute(platform::report::ReportDefinition& r, double fator,
                                      double fatorHorizontal) {
    if (fator <= 0 || fatorHorizontal <= 0 || (fator == 1 && fatorHorizontal == 1))
        return;
    for (platform::report::Band* b : {&r.background, &r.title, &r.pageHeader, &r.columnHeader,
                                      &r.summary, &r.pageFooter, &r.sideStrip.band})
        EscalarBanda(*b, fator, fatorHorizontal);
    r.sideStrip.width *= fatorHorizontal;
    for (platform::report::DataBand& m : r.masters)
        EscalarDados(m, fator, fatorHorizontal);
}

void TDFeReportFortes::ImprimirTrabalho(
    const std::vector<platform::report::PreparedReport>& relatorios, TRLReport& primeiro,
    const TRLPDFFilter* filtroPrevia, const TFxDFeReport& config, const QString& tituloPrevia) {
    // The job holds pointers into relatorios, so that vector must stay alive and unchanged while
    // the output uses them.
    std::vector<const platform::report::PreparedReport*> job;
    job.reserve(relatorios.size());
    for (const auto& r : relatorios) {
        job.push_back(&r);
    }
    AjustarReport(primeiro, config);
    TSaidaRelatorios& saida = TSaidaRelatorios::Atual();
    if (config.MostraPreview) {
        saida.Visualizar(job, tituloPrevia, filtroPrevia);
    } else {
        saida.Imprimir(job, primeiro, config);
    }
}

void TDFeReportFortes::GravarPDF(const std::vector<const platform::report::PreparedReport*>& job,
                                 const TRLPDFFilter& filtro) {
    platform::report::ExportPdf(job, filtro.FileName, filtro.DocumentInfo);
}

void TDFeReportFortes::GravarPDF(const std::vector<const platform::report::PreparedReport*>& job,
                                 const TRLPDFFilter& filtro, QByteArray& aStream) {
    aStream = platform::report::PdfBytes(job, filtro.DocumentInfo);
}

}  // namespace dfe
