/*
 * Checks the bytes of a SPED file against a layout and returns the problems found as texts, an
 * empty list meaning none. The passes go from raw bytes to lines and fields, then to the parent
 * chain, the blocks and finally the totals in records 9900 and 9999. They share codigos and
 * campos, two lists with one entry per line, so an index into one is valid in the other and line n
 * is reported as n + 1. Most failures are collected and the checks go on, while an empty file ends
 * them early.
 */
#include "tools/sped/testing/verificador_sped.h"

#include <QHash>

namespace tools::sped::testing {

// Only one bar is removed at each end, so an empty last field still counts. "|C190|a||" gives
// "C190", "a" and "", which is a record with two fields.
QStringList CamposDaLinha(const QString& linha) {
    QString miolo = linha;
    if (miolo.startsWith('|')) {
        miolo.remove(0, 1);
    }
    if (miolo.endsWith('|')) {
        miolo.chop(1);
    }
    return miolo.split(QChar('|'));
}

// Latin-1 maps each byte to one character, so decoding cannot fail. The final CR LF leaves one
// empty piece after the split, which is dropped; a blank line elsewhere stays and is reported as a
// line without delimiters.
QStringList LinhasDoArquivo(const QByteArray& bytes) {
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    return linhas;
}

namespace {

QString Bloco(const QString& codigo) {
    return codigo.left(1);
}

}  // namespace

QStringList VerificarArquivoSped(const QByteArray& bytes, const LeiauteSped& leiaute) {
    QStringList erros;
    auto falha = [&erros](const QString& texto) { erros << texto; };

    if (bytes.startsWith("\xEF\xBB\xBF")) {
        falha(QStringLiteral("o arquivo começa com uma marca de ordem de bytes"));
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        // In ISO 8859-1 the range 0x80 to 0x9F holds control codes, while Windows-1252 puts
        // printable characters there, so a hit often means text written in the wrong encoding.
        // Positions are byte offsets from 0.
        if (b >= 0x80 && b <= 0x9F) {
            falha(QStringLiteral("byte 0x%1 fora da ISO 8859-1 na posição %2")
                      .arg(b, 2, 16, QChar('0'))
                      .arg(i));
        } else if (b < 0x20 && b != '\r' && b != '\n') {
            falha(QStringLiteral("caractere de controle 0x%1 na posição %2")
                      .arg(b, 2, 16, QChar('0'))
                      .arg(i));
        } else if (b == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
            // CR and LF are each checked against their neighbour, so a lone one of either kind is
            // reported where it stands.
            falha(QStringLiteral("CR sem LF na posição %1").arg(i));
        } else if (b == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            falha(QStringLiteral("LF sem CR na posição %1").arg(i));
        }
    }
    if (bytes.isEmpty()) {
        falha(QStringLiteral("arquivo vazio"));
        return erros;
    }
    if (!bytes.endsWith("\r\n")) {
        falha(QStringLiteral("a última linha não termina com CR LF"));
    }

    const QStringList linhas = LinhasDoArquivo(bytes);
    QStringList codigos;
    QList<QStringList> campos;
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& linha = linhas[n];
        // The size test is needed because a single "|" both starts and ends with the bar.
        if (linha.size() < 2 || !linha.startsWith('|') || !linha.endsWith('|')) {
            falha(
                QStringLiteral("linha %1 não está entre delimitadores: %2").arg(n + 1).arg(linha));
        }
        QStringList c = CamposDaLinha(linha);
        // A badly delimited line is still added, which keeps the lists aligned with the line
        // numbers; value(0) yields an empty code if there is no field.
        codigos << c.value(0);
        campos << c;
        if (!leiaute.codigos.contains(c.value(0))) {
            falha(QStringLiteral("linha %1: registro desconhecido \"%2\"")
                      .arg(n + 1)
                      .arg(c.value(0)));
        } else if (leiaute.camposPorRegistro.contains(c.value(0)) &&
                   !leiaute.camposPorRegistro[c.value(0)].contains(int(c.size() - 1))) {
            falha(QStringLiteral("linha %1: registro %2 com %3 campos")
                      .arg(n + 1)
                      .arg(c.value(0))
                      .arg(c.size() - 1));
        }
    }
    if (codigos.isEmpty()) {
        return erros;
    }

    // The record tree: the chain of open records from the level-1 record down.
    QStringList abertos;
    for (int n = 0; n < codigos.size(); ++n) {
        const QString& codigo = codigos[n];
        auto pai = leiaute.pais.constFind(codigo);
        if (pai == leiaute.pais.cend()) {
            abertos = QStringList{codigo};
            continue;
        }
        // The search runs from the deepest open record up. With C001, C100, C110, C111 open, a
        // C190 finds its parent C100 at index 1, the chain is cut to C001, C100 and C190 is
        // appended.
        qsizetype i = abertos.lastIndexOf(pai.value());
        if (i < 0) {
            falha(QStringLiteral("linha %1: registro %2 fora do seu pai %3")
                      .arg(n + 1)
                      .arg(codigo, pai.value()));
            // The misplaced record opens a new chain, so its own children still find their parent
            // and are not reported because of it.
            abertos = QStringList{codigo};
            continue;
        }
        abertos = abertos.mid(0, i + 1);
        abertos << codigo;
    }
    if (codigos.first() != QLatin1String("0000")) {
        falha(QStringLiteral("a primeira linha não é o registro 0000"));
    }
    if (codigos.last() != QLatin1String("9999")) {
        falha(QStringLiteral("a última linha não é o registro 9999"));
    }

    // Blocks: contiguous, in layout order, each with its opening and closing lines.
    struct Trecho {
        QString bloco;
        int inicio;
        int fim;  // exclusive
    };
    QList<Trecho> trechos;
    for (int n = 0; n < codigos.size(); ++n) {
        QString b = Bloco(codigos[n]);
        // A new stretch starts whenever the first letter of the code changes, so a block split in
        // two yields two entries here. Codes 0000, 0001, 0990, 9001 give block 0 from 0 to 3 and
        // block 9 from 3.
        if (trechos.isEmpty() || trechos.last().bloco != b) {
            trechos.append({b, n, n + 1});
        } else {
            trechos.last().fim = n + 1;
        }
    }
    int ultimaPosicao = -1;
    QSet<QString> vistos;
    for (const Trecho& t : trechos) {
        int pos = static_cast<int>(leiaute.blocos.indexOf(t.bloco));
        if (pos < 0) {
            falha(QStringLiteral("bloco desconhecido \"%1\"").arg(t.bloco));
            // An unknown block leaves ultimaPosicao alone, so it does not disturb the order check
            // of the blocks after it.
            continue;
        }
        if (vistos.contains(t.bloco)) {
            falha(QStringLiteral("o bloco %1 aparece em mais de um trecho").arg(t.bloco));
        }
        if (pos < ultimaPosicao) {
            falha(QStringLiteral("o bloco %1 está fora da ordem dos blocos").arg(t.bloco));
        }
        vistos.insert(t.bloco);
        ultimaPosicao = pos;

        int abre = t.inicio;
        // Record 0000 stands before 0001, so the opening of block 0 is looked for one line later.
        if (t.bloco == QLatin1String("0") && codigos[abre] == QLatin1String("0000")) {
            ++abre;
        }
        QString abertura = t.bloco + QStringLiteral("001");
        QString fechamento = t.bloco + QStringLiteral("990");
        // The bound is tested first because a block 0 holding only 0000 leaves abre equal to fim,
        // which may lie past the end of codigos.
        if (abre >= t.fim || codigos[abre] != abertura) {
            falha(QStringLiteral("o bloco %1 não começa com %2").arg(t.bloco, abertura));
        }
        int fecha = t.fim - 1;
        // Record 9999 follows 9990 in block 9. If 9999 is the only line there, fecha falls before
        // inicio and the test below stops before indexing with it.
        if (t.bloco == QLatin1String("9") && codigos[fecha] == QLatin1String("9999")) {
            --fecha;
        }
        if (fecha < t.inicio || codigos[fecha] != fechamento) {
            falha(QStringLiteral("o bloco %1 não termina com %2").arg(t.bloco, fechamento));
        } else {
            int linhasDoBloco = t.fim - t.inicio;
            // The count includes the opening and closing lines, plus 0000 in block 0 and 9999 in
            // block 9. It is compared as text, so "003" does not match 3.
            if (campos[fecha].value(1) != QString::number(linhasDoBloco)) {
                falha(QStringLiteral("%1 informa %2 linhas, o bloco tem %3")
                          .arg(fechamento, campos[fecha].value(1))
                          .arg(linhasDoBloco));
            }
        }
        for (int n = abre + 1; n < t.fim; ++n) {
            if (codigos[n] == abertura) {
                falha(QStringLiteral("linha %1: %2 repetido no bloco").arg(n + 1).arg(abertura));
            }
        }
        for (int n = t.inicio; n < fecha; ++n) {
            if (codigos[n] == fechamento) {
                falha(QStringLiteral("linha %1: %2 antes do fim do bloco")
                          .arg(n + 1)
                          .arg(fechamento));
            }
        }
    }

    // Block 9's table of record counts.
    QHash<QString, int> presentes;
    for (const QString& c : codigos) {
        // Records 9900 and 9999 are counted too, so the table needs lines for them as well.
        presentes[c] += 1;
    }
    QHash<QString, int> informados;
    int linhas9900 = 0;
    for (int n = 0; n < codigos.size(); ++n) {
        if (codigos[n] != QLatin1String("9900")) {
            continue;
        }
        // Counted before the quantity is parsed, so a line with an invalid number still belongs to
        // the total of 9900 lines.
        ++linhas9900;
        QString reg = campos[n].value(1);
        bool ok = false;
        int qtd = campos[n].value(2).toInt(&ok);
        if (!ok) {
            falha(QStringLiteral("linha %1: quantidade do 9900 inválida").arg(n + 1));
            continue;
        }
        if (informados.contains(reg)) {
            falha(QStringLiteral("9900 repetido para o registro %1").arg(reg));
        }
        // On a repeated record the last quantity wins and is the one compared below.
        informados[reg] = qtd;
    }
    for (auto it = presentes.cbegin(); it != presentes.cend(); ++it) {
        if (!informados.contains(it.key())) {
            falha(QStringLiteral("falta o 9900 do registro %1").arg(it.key()));
        } else if (informados[it.key()] != it.value()) {
            falha(QStringLiteral("9900 do registro %1 informa %2, o arquivo tem %3")
                      .arg(it.key())
                      .arg(informados[it.key()])
                      .arg(it.value()));
        }
    }
    for (auto it = informados.cbegin(); it != informados.cend(); ++it) {
        // An entry of 0 for a type the file lacks agrees with the file.
        if (!presentes.contains(it.key()) && it.value() != 0) {
            falha(QStringLiteral("9900 do registro %1, que não está no arquivo").arg(it.key()));
        }
    }
    // The default of -1 can never equal a line count, so a file with no 9900 line at all fails
    // here instead of matching 0.
    if (informados.value(QStringLiteral("9900"), -1) != linhas9900) {
        falha(QStringLiteral("9900 do registro 9900 não é o número de linhas 9900 (%1)")
                  .arg(linhas9900));
    }
    int ultima = static_cast<int>(codigos.size()) - 1;
    // The total covers the whole file, the 9999 line included. If the last record is something
    // else, that was already reported above and no total is compared.
    if (codigos[ultima] == QLatin1String("9999") &&
        campos[ultima].value(1) != QString::number(codigos.size())) {
        falha(QStringLiteral("9999 informa %1 linhas, o arquivo tem %2")
                  .arg(campos[ultima].value(1))
                  .arg(codigos.size()));
    }
    return erros;
}

}  // namespace tools::sped::testing
