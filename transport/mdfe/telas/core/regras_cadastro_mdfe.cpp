/*
 * Checks and normalizes what is typed in the MDF-e registration and builds the texts shown for it.
 * The checks report through a message in which empty means accepted, and they stop at the first
 * problem, so their order decides what the user sees. Typed values are normalized before being
 * tested, and the callers get back the normalized form. Nothing here keeps state between calls.
 */
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"

#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

namespace transport {

using platform::base::Currency;
namespace txt = textos_cadastro_mdfe;

QString ConferirCondutorMDFe(const QString& CPF) {
    return platform::fxutil::ValidarCPF(platform::fxutil::DigitosDocumento(CPF));
}

// Capitals are applied first because the CNPJ mask below accepts letters as well as digits.
QString ConferirDocumentoMDFe(const QString& Documento, bool CPF) {
    const QString digitos = platform::fxutil::DigitosDocumento(Documento.toUpper());
    return CPF ? platform::fxutil::ValidarCPF(digitos) : platform::fxutil::ValidarCNPJ(digitos);
}

TConferenciaCIOTExterno ConferirCIOTExterno(const QString& Codigo, const QString& Documento,
                                            bool DocumentoCPF, const QStringList& CodigosNaGrade) {
    TConferenciaCIOTExterno r;
    r.Codigo = Codigo.trimmed();
    r.Documento = NormalizarDocumentoCIOT(Documento);
    r.Mensagem = ValidarCIOTInformado(r.Codigo, r.Documento, DocumentoCPF);
    if (!r.Mensagem.isEmpty()) {
        // The focus goes to the code only when the code itself fails the 12-digit test; otherwise
        // the message concerns the document.
        r.FocoNoCodigo = !TemDigitosMDFe(r.Codigo, 12);
        return r;
    }
    r.Mensagem = ConferirDocumentoMDFe(r.Documento, DocumentoCPF);
    if (!r.Mensagem.isEmpty())
        return r;
    // Both sides are compared trimmed, so " 123" in the grid matches "123". This runs last, when
    // code and document are already valid.
    for (const QString& c : CodigosNaGrade) {
        if (c.trimmed() == r.Codigo) {
            r.Mensagem = txt::kCIOTRepetido;
            r.FocoNoCodigo = true;
            return r;
        }
    }
    return r;
}

QStringList PendenciasCadastroMDFe(const TFaltasGravacaoMDFe& Faltas, bool CIOTDigitado) {
    QStringList r = PendenciasGravacaoMDFe(Faltas);
    if (CIOTDigitado)
        r.append(txt::kPendenciaCIOT);
    return r;
}

// Drops decimals that say nothing: "1500,00" becomes "1500", "1500,50" becomes "1500,5" and
// "1500,25" stays. The ",00" case must be tested first, or "1500,00" would lose just one zero.
QString TextoTaraMDFe(Currency Tara) {
    QString t = Tara.ToString(2);
    if (t.endsWith(QStringLiteral(",00")))
        t.chop(3);
    else if (t.endsWith(QLatin1Char('0')) && t.contains(QLatin1Char(',')))
        t.chop(1);
    return t;
}

// A tare of zero or less gives the short question, without weight. The values go in through a
// single arg call, so a "%2" inside a plate would not be replaced in turn.
QString PerguntaVeiculoMDFe(const QString& Placa, const QString& UF, Currency Tara) {
    if (Tara > Currency())
        return QString::fromUtf8(
                   "Preencher o veículo %1 com UF %2 e tara de %3 kg do último "
                   "MDF-e? Confira os dados da viagem.")
            .arg(Placa, UF, TextoTaraMDFe(Tara));
    return QString::fromUtf8("Preencher o veículo %1 com UF %2?").arg(Placa, UF);
}

QString PerguntaCondutorMDFe(const QString& Nome) {
    return QStringLiteral("Usar %1 como nome do condutor?").arg(Nome);
}

// Vale is written only when everything passes; on any message the caller's previous contents stay
// untouched.
QString ConferirValePedagioMDFe(const QString& Fornecedor, const QString& Pagador,
                                const QString& Comprovante, Currency Valor,
                                TValePedagioMDFe& Vale) {
    TValePedagioMDFe v;
    v.Fornecedor = platform::fxutil::DigitosDocumento(Fornecedor.toUpper());
    v.Pagador = platform::fxutil::DigitosDocumento(Pagador.toUpper());
    v.Comprovante = Comprovante.trimmed();
    v.Valor = Valor.RoundHalfAwayFromZero(4);
    const QString faltas = PendenciasValePedagio(v.Fornecedor, v.Comprovante, v.Valor);
    if (!faltas.isEmpty())
        return txt::kPreenchaObrigatorios + faltas;
    QString erro = platform::fxutil::ValidarCNPJ(v.Fornecedor);
    if (!erro.isEmpty())
        return txt::kFornecedor + erro;
    // The payer is optional. Eleven characters are checked as a CPF and any other length as a
    // CNPJ, so an incomplete CPF gets the CNPJ message.
    if (!v.Pagador.isEmpty()) {
        erro = v.Pagador.size() == 11 ? platform::fxutil::ValidarCPF(v.Pagador)
                                      : platform::fxutil::ValidarCNPJ(v.Pagador);
        if (!erro.isEmpty())
            return txt::kPagador + erro;
    }
    if (v.Valor < Currency())
        return txt::kValorNegativo;
    Vale = v;
    return {};
}

// In a Qt mask, 9 requires a digit, N a letter or digit, and > turns letters into capitals. The
// last two CNPJ positions therefore take digits only.
QString MascaraDocumentoMDFe(bool CPF) {
    return CPF ? QStringLiteral("999.999.999-99;_") : QStringLiteral(">NN.NNN.NNN/NNNN-99;_");
}

}  // namespace transport
