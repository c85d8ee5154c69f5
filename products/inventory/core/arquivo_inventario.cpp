/*
 * Turns a list of products into fixed-width text and saves it in one go. GerarArquivo checks the
 * name, the list and the folder, then has LinhaProduto build the lines in memory, reporting
 * progress after each. LinhaProduto pads or cuts texts through the small helpers, while numbers
 * that do not fit raise EInventario. Conversion to Windows-1252 and the disk write come last, once
 * every line has been accepted.
 */
#include "products/inventory/core/arquivo_inventario.h"

#include "platform/fxutil/windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace products {

using namespace mensagens_arquivo_inventario;

namespace {

// Text fields keep their first characters; control characters become blanks.
QString Texto(const QString& s) {
    QString r = s;
    // Replacing one character for one keeps the length, and a line break inside a description
    // cannot split the product's line.
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return r;
}

// Flush left with trailing blanks; a longer text loses its end.
QString Direita(const QString& s, int largura) {
    return s.size() > largura ? s.left(largura) : s.leftJustified(largura, QLatin1Char(' '));
}

// Padded with zeros on the left, so "U" in two columns gives "0U"; "PCT" is cut to "PC".
QString Esquerda(const QString& s, int largura) {
    return s.size() > largura ? s.left(largura) : s.rightJustified(largura, QLatin1Char('0'));
}

// Unlike the text helpers this refuses a value that is too wide, because a number cut short would
// still read as a valid one. A negative is refused first: its minus sign would end up behind the
// padding zeros.
QString Numero(int produto, const QString& campo, qint64 valor, int largura) {
    if (valor < 0)
        throw EInventario(kNegativo.arg(produto).arg(campo).arg(valor));
    const QString s = QString::number(valor);
    if (s.size() > largura)
        throw EInventario(kNaoCabe.arg(produto).arg(campo, s));
    return s.rightJustified(largura, QLatin1Char('0'));
}

QChar DigitoTipo(TTipoItem t) {
    switch (t) {
        case TTipoItem::tpiTributado:
            return QLatin1Char('4');
        case TTipoItem::tpiIsento:
            return QLatin1Char('5');
        case TTipoItem::tpiSubstituido:
            return QLatin1Char('8');
        case TTipoItem::tpiOutros:
            break;
    }
    return QLatin1Char('9');
}

QChar DigitoAquisicao(TTipoAquisicao a) {
    switch (a) {
        case TTipoAquisicao::tpaEnquadra90Dep:
            return QLatin1Char('1');
        case TTipoAquisicao::tpaEnquadra90Ant:
            return QLatin1Char('2');
        case TTipoAquisicao::tpaNaoInformado:
            break;
    }
    return QLatin1Char('0');
}

}  // namespace

TTipoItem TipoItemDaSituacao(const QString& Situacao) {
    // An empty text gives a null QChar, which matches none of the letters and ends as tpiOutros.
    const QChar c = Situacao.isEmpty() ? QChar() : Situacao.at(0);
    if (c == QLatin1Char('T'))
        return TTipoItem::tpiTributado;
    if (c == QLatin1Char('I'))
        return TTipoItem::tpiIsento;
    if (c == QLatin1Char('F'))
        return TTipoItem::tpiSubstituido;
    return TTipoItem::tpiOutros;
}

QString TInventario::LinhaProduto(const TProdutoInventario& p) {
    QString digitos;
    for (const QChar c : p.ClassFiscal)
        if (c.isDigit())
            digitos += c;
    // The quantity with 4 implied decimals (rounded), the value with 3 (the 4th dropped).
    const qint64 quantidade = std::llround(p.Quantidade * 10000.0);
    // 10,1234 has the raw value 101234 and is written as 10123.
    const qint64 valor = p.VlrUnitario.Raw() / 10;
    // Tested on the raw value, since the division truncates toward zero: a raw -5 would become 0
    // and pass Numero unnoticed.
    if (p.VlrUnitario.Raw() < 0)
        throw EInventario(kNegativo.arg(p.Codigo)
                              .arg(QStringLiteral("valor unitário"))
                              .arg(p.VlrUnitario.ToDouble()));
    return Numero(p.Codigo, QStringLiteral("código"), p.Codigo, 5) +
           Direita(Texto(p.Descricao), 45) + Esquerda(Texto(p.Unidade), 2) +
           Numero(p.Codigo, QStringLiteral("quantidade"), quantidade, 9) +
           Numero(p.Codigo, QStringLiteral("valor unitário"), valor, 11) + DigitoTipo(p.Tipo) +
           DigitoAquisicao(p.Aquisicao) + Direita(digitos, 9);
}

bool TInventario::GerarArquivo(const QString& NomeArquivo) {
    if (NomeArquivo.trimmed().isEmpty())
        throw EInventario(kInformeNome);
    if (FProdutos.isEmpty())
        throw EInventario(kInformeProdutos);
    // A relative name is resolved against the current directory, so the folder check and the error
    // text use a full path.
    const QFileInfo destino(QDir::cleanPath(QDir::current().absoluteFilePath(NomeArquivo)));
    if (!destino.absoluteDir().exists())
        throw EInventario(kDiretorioNaoExiste);
    QString texto;
    // 83 columns plus CR LF.
    texto.reserve(FProdutos.size() * 85);
    for (int i = 0; i < FProdutos.size(); ++i) {
        texto += LinhaProduto(FProdutos.at(i));
        texto += QStringLiteral("\r\n");
        if (FOnProgresso)
            FOnProgresso(int(FProdutos.size()), i + 1);
    }
    const QByteArray bytes = platform::fxutil::ParaWindows1252(texto);
    QSaveFile arquivo(destino.absoluteFilePath());
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() ||
        !arquivo.commit())
        throw EInventario(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(destino.absoluteFilePath(), arquivo.errorString()));
    return true;
}

}  // namespace products
