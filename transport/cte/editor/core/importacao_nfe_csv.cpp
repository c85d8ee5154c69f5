/*
 * Reads NF-e keys with their values and weights from a CSV file and offers each key to a callback
 * that decides whether it is new. The overload for a memory table supplies that callback, using a
 * set of the keys already present. An error leaves by exception, so the totals are then not
 * returned, although the keys accepted earlier remain added.
 */
#include "transport/cte/editor/core/importacao_nfe_csv.h"

#include "transport/cte/editor/core/regras_cte_editor.h"

#include "platform/base/recusa.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace transport {

using platform::base::Currency;

bool FormatoChaveAcessoCTe(const QString& Chave) {
    if (Chave.size() != 44)
        return false;
    for (int i = 0; i < 44; ++i) {
        const QChar c = Chave.at(i);
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        // Index 6 to 19 is position 7 to 20. The explicit ranges also refuse lower-case letters
        // and digits of other scripts.
        if (!(digito || (i >= 6 && i < 20 && letra)))
            return false;
    }
    return true;
}

TTotaisImportacaoNFeCTe ImportarChavesNFeCSV(const QString& Arquivo,
                                             const std::function<bool(const QString&)>& Adicionar) {
    const QString nome = Arquivo.trimmed();
    // isFile refuses a folder as well as a missing path.
    if (nome.isEmpty() || !QFileInfo(nome).isFile())
        throw platform::base::ERecusa(kArquivoNaoLocalizadoCTe);
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::base::ERecusa(kArquivoNaoLocalizadoCTe);
    TTotaisImportacaoNFeCTe totais;
    const auto formato = [](int linha) {
        return platform::base::ERecusa(kFormatoCSVCTe + QStringLiteral(" (linha %1).").arg(linha));
    };
    int linha = 0;
    while (!arquivo.atEnd()) {
        const QByteArray bruta = arquivo.readLine();
        ++linha;
        if (linha == 1)
            continue;  // the header
        QString texto = QString::fromLatin1(bruta);
        static const QRegularExpression brancos(QStringLiteral("\\s"));
        // Removes blanks inside fields and the line end too, so " 1 0 " is read as "10".
        texto.remove(brancos);
        if (texto.isEmpty())
            continue;  // a blank line, as a spreadsheet leaves at the end
        const QStringList campos = texto.split(QLatin1Char(';'));
        if (campos.size() < 17)
            throw formato(linha);
        const QString chave = campos.at(16).trimmed();
        // Tested before the amounts, so a line skipped for its key cannot stop the import with a
        // bad value.
        if (!FormatoChaveAcessoCTe(chave))
            continue;
        // "1234.50" becomes "1234,50"; "1.234,50" becomes "1,234,50", which does not convert.
        const std::optional<Currency> valor =
            ValorRegionalCTe(QString(campos.at(2)).replace(QLatin1Char('.'), QLatin1Char(',')));
        const std::optional<Currency> peso =
            ValorRegionalCTe(QString(campos.at(10)).replace(QLatin1Char('.'), QLatin1Char(',')));
        if (!valor || !peso)
            throw formato(linha);
        // Added before the key is offered, so a repeated key still counts in the totals.
        totais.Valor += *valor;
        totais.Peso += *peso;
        ++totais.Chaves;
        if (Adicionar(chave))
            ++totais.Novas;
    }
    return totais;
}

TTotaisImportacaoNFeCTe ImportarChavesNFeCSV(const QString& Arquivo, platform::db::MemoryTable& NFe,
                                             int Numero, int Serie) {
    const int campo = NFe.FieldIndex(QStringLiteral("NFE_CHAVE"));
    QSet<QString> presentes;
    for (int r = 0; r < NFe.TotalRecordCount(); ++r)
        presentes.insert(NFe.RecordValue(r, campo).toString().trimmed());
    const int numero = NFe.FieldIndex(QStringLiteral("ID_CTE"));
    const int serie = NFe.FieldIndex(QStringLiteral("ID_CTE_SERIE"));
    return ImportarChavesNFeCSV(Arquivo, [&](const QString& chave) {
        if (presentes.contains(chave))
            return false;
        // Remembered at once, so the same key later in the file is not appended.
        presentes.insert(chave);
        QVariantList valores;
        // Append takes the values in field order; the other columns stay null.
        for (int i = 0; i < NFe.FieldCount(); ++i)
            valores << (i == numero  ? QVariant(Numero)
                        : i == serie ? QVariant(Serie)
                        : i == campo ? QVariant(chave)
                                     : QVariant());
        NFe.Append(valores);
        NFe.Post();
        return true;
    });
}

}  // namespace transport
