/*
 * Checks the documents that lower the tax bases of an RPS and adds up their applied values for
 * each base. A document goes through type, values and origin in that order and stops at the first
 * fault; the list check then turns each fault into a numbered line. The sums look at the code
 * alone and check nothing, so they mean something only for documents that passed the checks.
 */
#include "nfse/rps/core/documentos_ajuste.h"

#include "nfse/rps/core/calculo_nfse.h"

#include <QStringList>

namespace nfse {
namespace {

bool Preenchido(const QString& texto) {
    return !texto.trimmed().isEmpty();
}

// Codes "99" and "199" are the "other" types, which say nothing by themselves and so need a
// description.
bool ComDescricao(const QString& codigo) {
    return codigo == QLatin1String("99") || codigo == QLatin1String("199");
}

bool CodigoIBSCBS(const QString& codigo) {
    static const QStringList codigos = {"101", "102", "103", "104", "105", "199"};
    return codigos.contains(codigo);
}

// Codes "102" and "105" are left out, as are the ISSQN-only codes: these accept a non-fiscal
// document.
bool ExigeDocumentoFiscal(const QString& codigo) {
    static const QStringList codigos = {"101", "103", "104", "199"};
    return codigos.contains(codigo);
}

QString ValidarTipoAjuste(const TDocumentoAjusteNFSe& d) {
    // Trimmed once here because the helpers below compare the exact text; " 101 " would otherwise
    // match no list.
    const QString codigo = d.CodigoAjuste.trimmed();
    if (!CodigoAjusteSomenteISSQN(codigo) && !CodigoIBSCBS(codigo))
        return QStringLiteral("Selecione um tipo de ajuste por documento da NFS-e.");
    if (ComDescricao(codigo) && !Preenchido(d.DescricaoAjuste))
        return QStringLiteral(
            "Descreva o tipo de ajuste informado como outras deducoes ou outros reembolsos.");
    if (!ComDescricao(codigo) && Preenchido(d.DescricaoAjuste))
        return QStringLiteral("A descricao do ajuste e permitida somente para os tipos 99 e 199.");
    // An origin not informed passes here and is caught later by ValidarOrigemAjuste.
    if (ExigeDocumentoFiscal(codigo) && d.Origem == TOrigemDocumentoAjusteNFSe::odaNaoFiscal)
        return QStringLiteral("O tipo de ajuste informado exige um documento fiscal.");
    return {};
}

QString ValidarValoresAjuste(const TDocumentoAjusteNFSe& d) {
    // Currency() is zero, so both values must be above it. Applied may equal the total: 100 of 100
    // passes, 100.01 of 100 fails.
    if (d.ValorDocumento <= Currency() || MaisDeDuasCasas(d.ValorDocumento) ||
        d.ValorAplicado <= Currency() || d.ValorAplicado > d.ValorDocumento ||
        MaisDeDuasCasas(d.ValorAplicado))
        return QStringLiteral(
            "Informe valores positivos com ate duas casas decimais e ajuste "
            "menor ou igual ao total do documento.");
    const bool documento = Preenchido(d.DocumentoFornecedor);
    const bool nif = Preenchido(d.NIFFornecedor);
    if (documento && nif)
        return QStringLiteral("Informe somente CPF/CNPJ ou NIF do fornecedor do documento.");
    // A name needs an identification, but a document or NIF without a name is accepted, and so is
    // no supplier at all.
    if (Preenchido(d.NomeFornecedor) && !documento && !nif)
        return QStringLiteral("Informe CPF/CNPJ ou NIF junto do nome do fornecedor do documento.");
    return {};
}

QString ValidarOrigemAjuste(const TDocumentoAjusteNFSe& d) {
    switch (d.Origem) {
        case TOrigemDocumentoAjusteNFSe::odaDFeNacional: {
            static const QStringList tipos = {"1", "2", "3", "9"};
            const QString tipo = d.TipoChaveDFe.trimmed();
            const QString chave = d.ChaveDFe.trimmed();
            if (!tipos.contains(tipo) || chave.isEmpty() || chave.size() > 50)
                return QStringLiteral(
                    "Informe o tipo e a chave do documento fiscal eletronico nacional.");
            // Compares two yes/no answers, so both mismatches fail: type "9" without a description
            // and type "2" with one.
            if ((tipo == QLatin1String("9")) != Preenchido(d.DescricaoTipoChave))
                return QStringLiteral("Descreva o tipo de chave somente quando selecionar Outro.");
            return {};
        }
        case TOrigemDocumentoAjusteNFSe::odaFiscalForaRepositorio:
            // Keeps the code to exactly seven digits: 999999 fails and 3550308 passes.
            if (d.MunicipioDocumento < 1000000 || d.MunicipioDocumento > 9999999)
                return QStringLiteral("Informe o municipio emissor do documento fiscal.");
            if (!Preenchido(d.NumeroDocumento) || !Preenchido(d.DescricaoDocumento))
                return QStringLiteral("Informe numero e descricao do documento fiscal.");
            return {};
        case TOrigemDocumentoAjusteNFSe::odaNaoFiscal:
            if (!Preenchido(d.NumeroDocumento) || !Preenchido(d.DescricaoDocumento))
                return QStringLiteral("Informe numero e descricao do documento nao fiscal.");
            return {};
        // Leaves the switch for the closing message, which also serves a value outside the
        // enumeration.
        case TOrigemDocumentoAjusteNFSe::odaNaoInformada:
            break;
    }
    return QStringLiteral("Selecione a origem do documento de ajuste.");
}

// The trim removes the line break that would otherwise lead the text when the message was still
// empty.
void Acrescentar(QString& mensagem, const QString& linha) {
    mensagem = (mensagem + QStringLiteral("\r\n") + linha).trimmed();
}

}  // namespace

bool CodigoAjusteSomenteISSQN(const QString& ACodigo) {
    static const QStringList codigos = {"2", "5", "6", "7", "8", "9", "99"};
    return codigos.contains(ACodigo.trimmed());
}

// The order matters to the user: the rule between code and origin belongs to the type step, so it
// is reported before any wrong value.
QString ValidarDocumentoAjuste(const TDocumentoAjusteNFSe& ADocumento) {
    QString mensagem = ValidarTipoAjuste(ADocumento);
    if (mensagem.isEmpty())
        mensagem = ValidarValoresAjuste(ADocumento);
    if (mensagem.isEmpty())
        mensagem = ValidarOrigemAjuste(ADocumento);
    return mensagem;
}

void ValidarDocumentosAjusteRPS(const TRascunhoRPS& ARascunho, QString& AMensagem) {
    if (ARascunho.DocumentosAjuste.size() > 1000)
        Acrescentar(AMensagem, QStringLiteral("A DPS admite ate 1000 documentos de ajuste."));
    int numero = 0;
    for (const TDocumentoAjusteNFSe& d : ARascunho.DocumentosAjuste) {
        // Valid documents are counted too, so the number in the message is the position in the
        // list.
        ++numero;
        const QString falha = ValidarDocumentoAjuste(d);
        if (!falha.isEmpty())
            Acrescentar(AMensagem,
                        QStringLiteral("Documento de ajuste %1. %2").arg(numero).arg(falha));
    }
}

TSomaDocumentosAjusteNFSe SomarDocumentosAjuste(
    const std::vector<TDocumentoAjusteNFSe>& ADocumentos, bool ATemISSQN) {
    TSomaDocumentosAjusteNFSe soma;
    for (const TDocumentoAjusteNFSe& d : ADocumentos) {
        const QString codigo = d.CodigoAjuste.trimmed();
        // The two conditions are independent, so "101" enters both sums. With "105" at 50, "7" at
        // 20 and "101" at 5.5, ISSQN gets 25.5 and IBS/CBS 55.5.
        if (ATemISSQN && codigo != QLatin1String("105"))
            soma.ISSQN += d.ValorAplicado;
        if (!CodigoAjusteSomenteISSQN(codigo))
            soma.IBSCBS += d.ValorAplicado;
    }
    return soma;
}

}  // namespace nfse
