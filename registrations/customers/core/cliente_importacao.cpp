/*
 * Small rules for importing customers, plus the entry point that hands the spreadsheet lines to
 * the generic ImportarCadastros. The validators answer with a message, empty when the value
 * passes; the others answer from their arguments alone, so they can be called in any order. For
 * phones, AcaoTelefoneImportado judges one stored phone at a time, and IncluirTelefoneImportado
 * then needs to know whether one of them was kept as the imported number.
 */
#include "registrations/customers/core/cliente_importacao.h"

#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/core/importacao_cadastros.h"

namespace registrations {

using namespace mensagens_importacao_cliente;

QString ValidarNomeCliente(const QString& Nome) {
    return Nome.trimmed().isEmpty() ? kNome : QString();
}

QString ValidarTelefoneCliente(const QString& Numero, const QString& Tipo) {
    QStringList linhas;
    if (Numero.trimmed().isEmpty())
        linhas << QStringLiteral("• Informe o telefone.");
    if (Tipo.trimmed().isEmpty())
        linhas << QStringLiteral("• Informe o tipo de telefone.");
    return linhas.join(QStringLiteral("\r\n"));
}

bool ExigeInscricaoEstadual(const QString& UF, const QString& TipoPessoa,
                            const QString& ProdutorRural, const QString& Inscricao) {
    // The letters are compared exactly. A natural person ("F") in "MG" with ProdutorRural "S" and
    // Inscricao "123" gives true; the same data with UF "EX" gives false.
    return UF != kUFExterior &&
           (TipoPessoa == QLatin1String("J") || ProdutorRural == QLatin1String("S")) &&
           !Inscricao.trimmed().isEmpty();
}

bool ExigeDocumentoUnico(const QString& UF, const QString& ProdutorRural,
                         const QString& Documento) {
    // Normalizing first makes a document of separators alone, such as "-./", count as none given.
    return UF != kUFExterior && ProdutorRural == QLatin1String("N") &&
           !NormalizarDocumento(Documento).isEmpty();
}

TAcaoTelefoneImportado AcaoTelefoneImportado(const QString& TipoArmazenado,
                                             const QString& NumeroArmazenado,
                                             const QString& NumeroImportado) {
    if (TipoArmazenado != QLatin1String("R"))
        return TAcaoTelefoneImportado::atManter;
    // Without the empty test, a stored phone with no number would match a line that brings none
    // and be kept.
    if (!NumeroImportado.isEmpty() && NumeroArmazenado == NumeroImportado)
        return TAcaoTelefoneImportado::atManterLimpando;
    return TAcaoTelefoneImportado::atExcluir;
}

bool IncluirTelefoneImportado(const QString& NumeroImportado, bool JaMantido) {
    return !NumeroImportado.isEmpty() && !JaMantido;
}

void ImportarLinhasClientes(IImportacaoCliente& Importacao,
                            const QVector<TLinhaImportacaoCliente>& Linhas, bool Atualizar,
                            TResultadoImportacaoCliente& Resultado) {
    ImportarCadastros(Importacao, Linhas, Atualizar, Resultado);
}

}  // namespace registrations
