/*
 * Holds the settings the fiscal prints share and derives PDF file names and number texts from
 * them. Folder and document name feed each other: a name given with a folder also sets the folder,
 * and a folder given with a file name also sets the name. NomeArquivoPDF later joins both into one
 * full name. The number methods choose a mask, from a digit count or from the settings, and pass
 * it to one common formatter.
 */
#include "dfe/report/core/fx_dfe_report.h"

#include <algorithm>
#include <cmath>

#include "dfe/config/core/configuracoes.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace dfe {
namespace {

QString ComBarra(const QString& pasta) {
    return pasta.endsWith('/') ? pasta : pasta + '/';
}

// The last element of a path and the folder before it ("" when there is none).
void SepararCaminho(const QString& valor, QString& pasta, QString& nome) {
    // The position is found and the folder written before the name, because SetNomeDocumento
    // passes the same string as both input and name. Writing the name first would lose the folder.
    const qsizetype barra = valor.lastIndexOf('/');
    pasta = barra < 0 ? QString() : valor.left(barra + 1);
    nome = valor.mid(barra + 1);
}

bool TemExtensao(const QString& nome) {
    // A dot at the very end does not count, so "nota." has no extension.
    const qsizetype ponto = nome.lastIndexOf('.');
    return ponto >= 0 && ponto < nome.size() - 1;
}

}  // namespace

void TCasasDecimais::SetqCom(int v) {
    // Out-of-range counts are pulled to the nearest limit: 7 is stored as 4 and -1 as 0.
    qCom_ = std::clamp(v, 0, 4);
}
void TCasasDecimais::SetvUnCom(int v) {
    vUnCom_ = std::clamp(v, 0, 10);
}
void TCasasDecimais::SetAliquota(int v) {
    aliquota_ = std::clamp(v, 0, 4);
}

// The accessors dereference both objects without a check, so they have to exist from construction
// on.
TFxDFeReport::TFxDFeReport()
    : Sistema(SistemaPadrao()),
      expandeLogo_(std::make_unique<TExpandeLogoMarcaConfig>()),
      casasDecimais_(std::make_unique<TCasasDecimais>()) {}

TFxDFeReport::~TFxDFeReport() = default;

QString TFxDFeReport::SistemaPadrao() {
    return QStringLiteral("Documento auxiliar impresso pelo sistema de retaguarda");
}

void TFxDFeReport::SetNomeDocumento(const QString& value) {
    if (value == nomeDocumento_) {
        return;
    }
    QString nome = value.trimmed();
    QString pasta;
    // "/notas/nfe1" stores the folder "/notas/" and the name "nfe1.pdf". An empty value, or a
    // folder alone, leaves the stored name as it was.
    SepararCaminho(nome, pasta, nome);
    if (!pasta.isEmpty()) {
        pathPDF_ = ComBarra(pasta);
    }
    if (!nome.isEmpty()) {
        if (!TemExtensao(nome)) {
            nome += QStringLiteral(".pdf");
        }
        nomeDocumento_ = nome;
    }
}

void TFxDFeReport::SetNumCopias(int value) {
    if (value >= 0) {
        numCopias_ = value;
    }
}

QString TFxDFeReport::PathPDF() const {
    QString pasta = pathPDF_.trimmed();
    if (pasta.isEmpty()) {
        pasta = PastaPrograma() + QStringLiteral("pdf/");
    }
    if (UsaSeparadorPathPDF) {
        // An override may return a folder without the final slash, so it is added after the call.
        pasta = ComBarra(GetSeparadorPathPDF(pasta));
    }
    return pasta;
}

void TFxDFeReport::SetPathPDF(const QString& value) {
    if (value == pathPDF_) {
        return;
    }
    QString pasta = value.trimmed();
    QString arquivo;
    QString ultimo;
    QString antes;
    SepararCaminho(pasta, antes, ultimo);
    // "/notas/x.pdf" splits into the folder "/notas/" and the name "x.pdf". A path ending in a
    // slash has an empty last element and is taken as a folder whole. A bare "x.pdf" leaves no
    // folder, so the stored one stays.
    if (TemExtensao(ultimo)) {
        arquivo = ultimo;
        pasta = antes;
    }
    if (!pasta.isEmpty()) {
        pathPDF_ = ComBarra(pasta);
    }
    if (!arquivo.isEmpty()) {
        SetNomeDocumento(arquivo);
    }
}

void TFxDFeReport::AcrescentarArquivoPDF(const QString& value) {
    ArquivoPDF = ArquivoPDF.isEmpty() ? value : ArquivoPDF + QStringLiteral("\r\n") + value;
}

QString TFxDFeReport::NomeArquivoPDF(const QString& nomeBase) const {
    QString pasta = PathPDF();
    if (!pasta.endsWith('/')) {
        pasta += '/';
    }
    QString nome = NomeDocumento().trimmed();
    if (nome.isEmpty()) {
        nome = nomeBase.trimmed();
    }
    // The stored document name has already lost its folder in SetNomeDocumento, so a folder found
    // here came with nomeBase, and it replaces PathPDF.
    const qsizetype barra = nome.lastIndexOf('/');
    if (barra >= 0) {
        pasta = nome.left(barra + 1);
        nome = nome.mid(barra + 1);
    }
    const qsizetype ponto = nome.lastIndexOf('.');
    const bool temExtensao = ponto >= 0 && ponto < nome.size() - 1;
    // Cuts at the last dot even when nothing follows it, so "nota." becomes "nota.pdf" without a
    // doubled dot. "nota.xml" keeps its own extension.
    const QString base = ponto >= 0 ? nome.left(ponto) : nome;
    const QString extensao = temExtensao ? nome.mid(ponto + 1) : QStringLiteral("pdf");
    return pasta + base + '.' + extensao;
}

QString TFxDFeReport::GetSeparadorPathPDF(const QString& aInitialPath) const {
    return aInitialPath;
}

QString TFxDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) const {
    const double fracao = dValor - std::trunc(dValor);
    // With decimals not forced, 12 takes the general format, while 12.5 goes through the mask and
    // keeps its fixed places.
    if (!(fracao > 0) && !dForcarDecimais) {
        return platform::report::FormatDisplayValue(QVariant(dValor), QString(), QString(),
                                                    platform::base::TFormatSettings::Brazilian());
    }
    const TCasasDecimais& c = CasasDecimais();
    return FormatarPorMascara(
        c.Formato == TDetFormato::tdetMascara ? c.MaskqCom : MascaraCasasDecimais(c.qCom()),
        dValor);
}

QString TFxDFeReport::FormatarValorUnitario(double dValor) const {
    const TCasasDecimais& c = CasasDecimais();
    return FormatarPorMascara(
        c.Formato == TDetFormato::tdetMascara ? c.MaskvUnCom : MascaraCasasDecimais(c.vUnCom()),
        dValor);
}

QString TFxDFeReport::FormatarAliquota(double dValor) const {
    const TCasasDecimais& c = CasasDecimais();
    return FormatarPorMascara(
        c.Formato == TDetFormato::tdetMascara ? c.MaskAliquota : MascaraCasasDecimais(c.Aliquota()),
        dValor);
}

QString MascaraCasasDecimais(int n) {
    // The mask without decimals also has no leading comma: 0 gives "0", while 3 gives ",0.000".
    if (n < 1) {
        return QStringLiteral("0");
    }
    return QStringLiteral(",0.") + QString(n, '0');
}

QString FormatarPorMascara(const QString& mascara, double valor) {
    // The fixed Brazilian settings make the result independent of the machine's locale. The
    // fallback covers a mask setting that was cleared.
    return platform::report::FormatFloat(mascara.isEmpty() ? QStringLiteral(",0.00") : mascara,
                                         valor, platform::base::TFormatSettings::Brazilian());
}

}  // namespace dfe
