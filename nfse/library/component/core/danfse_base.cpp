/*
 * Fills the provider and taker blocks of the printed NFS-e and works out the sub-folder its PDF
 * goes to. Provider data and the PDF path come from the first document of the linked component's
 * list, with the component's configuration behind them, so both need a linked component and a
 * non-empty list. The taker block is filled from a document given directly or by its index in that
 * list. The print operations of this base throw their own names and rely on a derived printer to
 * do the work.
 */
#include "nfse/library/component/core/danfse_base.h"

#include <QDateTime>

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/ligacao_mutua.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/nfse.h"
#include "platform/base/date_time.h"

namespace nfse::library {
namespace {

// Returns one of its two arguments by reference, so the result is valid only as long as they are;
// the callers here copy it at once into a QString field.
const QString& OuPadrao(const QString& doDocumento, const QString& configurado) {
    return doDocumento.isEmpty() ? configurado : doDocumento;
}

// An empty value leaves the field as it was, so what was set earlier by hand or from another
// document stays in place.
void SeInformado(QString& campo, const QString& valor) {
    if (!valor.isEmpty())
        campo = valor;
}

// Letters and digits upper-cased, or digits only.
QString Filtrar(const QString& texto, bool letras) {
    // Only ASCII passes, so accented letters and non-Latin digits are dropped along with
    // punctuation. With letras, "12.abc/01-9" gives "12ABC019"; without it, "12019".
    QString out;
    for (const QChar c : texto) {
        if (c.isDigit() && c.unicode() < 128)
            out += c;
        else if (letras && c.unicode() < 128 && c.isLetter())
            out += c.toUpper();
    }
    return out;
}

}  // namespace

TFxNFSeXDANFSeClass::~TFxNFSeXDANFSeClass() {
    // Unlinking here keeps the component from holding a pointer to a destroyed printer.
    SetFxNFSe(nullptr);
}

void TFxNFSeXDANFSeClass::SetFxNFSe(TFxNFSeX* value) {
    // The shared helper gets the getter and setter of the other side, so one call updates both
    // ends of the link; TFxNFSeX::SetDANFSE makes the mirrored call.
    LigarMutuamente(this, fxNFSe_, value, &TFxNFSeX::DANFSE, &TFxNFSeX::SetDANFSE);
}

void TFxNFSeXDANFSeClass::VisualizarDANFSe(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("VisualizarDANFSe"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSe(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSe"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSePDF(TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSePDF"));
}

void TFxNFSeXDANFSeClass::ImprimirDANFSePDF(QByteArray&, TNFSe*) {
    throw platform::base::EErro(QStringLiteral("ImprimirDANFSePDF"));
}

void TFxNFSeXDANFSeClass::SetDadosPrestador() {
    // With no component or no document the block keeps its present values; the configured issuer
    // alone does not fill it.
    if (!fxNFSe_ || fxNFSe_->NotasFiscais().Count() == 0)
        return;
    const TDadosPrestador& p = fxNFSe_->NotasFiscais().Items(0).NFSe().Prestador;
    const TEmitenteConfNFSe& e = fxNFSe_->Configuracoes().Geral().Emitente;
    const TDadosEmitente& d = e.DadosEmitente;
    // The choice is made field by field, so one block can mix both sources: a document with a name
    // but no phone prints its own name and the configured phone.
    Prestador.RazaoSocial = OuPadrao(p.RazaoSocial, e.RazSocial);
    Prestador.CNPJ = OuPadrao(p.IdentificacaoPrestador.CpfCnpj, e.CNPJ);
    Prestador.InscricaoMunicipal = OuPadrao(p.IdentificacaoPrestador.InscricaoMunicipal, e.InscMun);
    Prestador.InscricaoEstadual =
        OuPadrao(p.IdentificacaoPrestador.InscricaoEstadual, d.InscricaoEstadual);
    Prestador.NomeFantasia = OuPadrao(p.NomeFantasia, d.NomeFantasia);
    Prestador.Endereco = OuPadrao(p.Endereco.Endereco, d.Endereco);
    Prestador.Numero = OuPadrao(p.Endereco.Numero, d.Numero);
    Prestador.Complemento = OuPadrao(p.Endereco.Complemento, d.Complemento);
    Prestador.Bairro = OuPadrao(p.Endereco.Bairro, d.Bairro);
    Prestador.CEP = OuPadrao(p.Endereco.CEP, d.CEP);
    Prestador.UF = OuPadrao(p.Endereco.UF, d.UF);
    Prestador.Municipio = OuPadrao(p.Endereco.xMunicipio, d.Municipio);
    Prestador.CodigoMunicipio = OuPadrao(p.Endereco.CodigoMunicipio, d.CodigoMunicipio);
    Prestador.Fone = OuPadrao(p.Contato.Telefone, d.Telefone);
    Prestador.EMail = OuPadrao(p.Contato.Email, d.Email);
}

void TFxNFSeXDANFSeClass::SetDadosTomador(const TNFSe& aNFSe) {
    const TDadosTomador& t = aNFSe.Tomador;
    SeInformado(Tomador.InscricaoEstadual, t.IdentificacaoTomador.InscricaoEstadual);
    SeInformado(Tomador.InscricaoMunicipal, t.IdentificacaoTomador.InscricaoMunicipal);
    SeInformado(Tomador.Endereco, t.Endereco.Endereco);
    SeInformado(Tomador.Complemento, t.Endereco.Complemento);
    SeInformado(Tomador.Fone, t.Contato.Telefone);
    SeInformado(Tomador.Email, t.Contato.Email);
}

void TFxNFSeXDANFSeClass::SetDadosTomador(int aIndex) {
    // An index outside 0 to Count() - 1, or a printer without a component, is ignored and leaves
    // the taker block untouched.
    if (fxNFSe_ && aIndex >= 0 && aIndex < fxNFSe_->NotasFiscais().Count())
        SetDadosTomador(fxNFSe_->NotasFiscais().Items(aIndex).NFSe());
}

QString TFxNFSeXDANFSeClass::GetSeparadorPathPDF(const QString& aInitialPath) const {
    if (!fxNFSe_ || fxNFSe_->NotasFiscais().Count() == 0)
        return aInitialPath;
    const TNFSe& n = fxNFSe_->NotasFiscais().Items(0).NFSe();
    TArquivosConfNFSe& arquivos = fxNFSe_->Configuracoes().Arquivos();
    // With EmissaoPathNFSe the dated folder follows the issue date, so printing a note again later
    // leads to the same folder; otherwise it follows the day of printing.
    const QDateTime data = arquivos.EmissaoPathNFSe
                               ? platform::base::TDateTimeToDateTime(n.DataEmissao)
                               : QDateTime::currentDateTime();
    const QString literal = arquivos.AdicionarLiteral ? fxNFSe_->GetNomeModeloDFe() : QString();
    // The provider's document keeps its letters, upper-cased, while the state registration is cut
    // down to digits.
    return arquivos.GetPath(
        aInitialPath, literal, Filtrar(n.Prestador.IdentificacaoPrestador.CpfCnpj, true),
        Filtrar(n.Prestador.IdentificacaoPrestador.InscricaoEstadual, false), data);
}

}  // namespace nfse::library
