/*
 * Supports the layout tests by loading their data files and by turning the outcome of a
 * comparison, a reading or a generation into an AssertionResult whose message explains the
 * failure. The two refusal helpers run the operation on a memory buffer and expect an EFxBoleto;
 * an exception outside that type is not caught here and reaches the test itself.
 */
#include "banking/testing/arquivo_teste.h"

#include "bo_caminhos.h"

#include <QBuffer>
#include <QFile>
#include <QList>
#include <QString>

namespace banking::testing {

// A missing file and an empty one look the same to the caller.
QByteArray ArquivoDeTeste(const char* pastaDoLeiaute, const char* nome) {
    QFile f(QString(bo_caminhos::BANKING_SOURCE_DIR() + QStringLiteral("/%1/testdata/%2"))
                .arg(QLatin1String(pastaDoLeiaute), QLatin1String(nome)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

::testing::AssertionResult ConfereComArquivo(const QByteArray& obtido, const char* pastaDoLeiaute,
                                             const char* nome) {
    const QByteArray esperado = ArquivoDeTeste(pastaDoLeiaute, nome);
    // Without this check an empty output would match a missing golden file and pass.
    if (esperado.isEmpty()) {
        return ::testing::AssertionFailure()
               << "arquivo de referência ausente: " << pastaDoLeiaute << "/testdata/" << nome;
    }
    if (obtido == esperado) {
        return ::testing::AssertionSuccess();
    }
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    // Runs to the end of the longer file. value() gives an empty array past the end, so a missing
    // line is reported as differing at position 1. Lines keep their '\r', so a difference in line
    // ends shows up too.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray la = a.value(i);
        const QByteArray lb = b.value(i);
        if (la == lb) {
            continue;
        }
        qsizetype p = 0;
        // Counts the equal leading bytes: "ABC" against "ABX" stops at p = 2, reported as position
        // 3. When one line is the start of the other, the position is one past the shorter.
        while (p < la.size() && p < lb.size() && la[p] == lb[p]) {
            ++p;
        }
        return ::testing::AssertionFailure()
               << nome << ": linha " << i + 1 << ", posição " << p + 1 << " difere\n"
               << "esperado: [" << la.toStdString() << "]\n"
               << "obtido:   [" << lb.toStdString() << "]";
    }
    // Reached when the files differ only by empty lines at the end, as "A" and "A\n" do: the
    // missing line and the empty one compare equal above.
    return ::testing::AssertionFailure() << nome << ": tamanhos diferentes";
}

::testing::AssertionResult RetornoRecusado(TFxBoleto& b, const QByteArray& dados,
                                           const char* mensagem) {
    try {
        QBuffer buffer;
        buffer.setData(dados);
        b.LerRetorno(&buffer);
    } catch (const EFxBoleto& e) {
        if (!e.Mensagem().contains(QString::fromUtf8(mensagem))) {
            return ::testing::AssertionFailure() << "mensagem: " << e.Mensagem().toStdString();
        }
        // The right message is not enough: a title kept from the refused file fails the check as
        // well.
        if (b.ListadeBoletos.Count() != 0) {
            return ::testing::AssertionFailure()
                   << b.ListadeBoletos.Count() << " títulos guardados de um retorno recusado";
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "o retorno foi lido sem erro";
}

::testing::AssertionResult RemessaRecusada(TFxBoleto& b, int numero, const char* mensagem) {
    try {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        b.GerarRemessaStream(numero, buffer);
    } catch (const EFxBoleto& e) {
        if (!e.Mensagem().contains(QString::fromUtf8(mensagem))) {
            return ::testing::AssertionFailure() << "mensagem: " << e.Mensagem().toStdString();
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "a remessa foi gerada sem erro";
}

::testing::AssertionResult CampoNaPosicao(const QString& linha, int tamanho, int pos,
                                          const char* esperado) {
    // Checked first so that a record of the wrong length is reported as such. It also catches the
    // empty string that stands for a line beyond the end of the file.
    if (linha.size() != tamanho) {
        return ::testing::AssertionFailure()
               << "registro de " << linha.size() << " posições, esperado " << tamanho;
    }
    const QString valor = QString::fromUtf8(esperado);
    // mid() counts from 0, so position 154 starts at index 153. The length compared is that of the
    // expected text, counted in characters after decoding from UTF-8.
    const QString obtido = linha.mid(pos - 1, valor.size());
    if (obtido != valor) {
        return ::testing::AssertionFailure() << "posição " << pos << ": \"" << obtido.toStdString()
                                             << "\", esperado \"" << valor.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace banking::testing
