/*
 * Holds the code tables of the transport operation and the small rules that clean, read and
 * combine a draft's data. Document numbers are normalised before they are compared, so punctuation
 * does not make two equal ones differ. Most functions answer an empty or zero result when the data
 * does not allow one, while a badly written angle raises.
 */
#include "transport/ciot/operacao/core/operacao_ciot.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/base/excecoes.h"

namespace transport {

const dfe::TTabelaCodigos& TabelaMeioPagamentoCIOT() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. CodigoMeioPagamentoCIOT relies on code 3 being spelled without a cedilla.
    static const dfe::TTabelaCodigos tabela({
        {1, "PIX", "Pix"},
        {2, "CONTA CORRENTE", "Conta corrente"},
        {3, "CONTA POUPANCA", "Conta poupança"},
        {4, "CONTA DE PAGAMENTO", "Conta de pagamento"},
        {5, "OUTROS", "Outros"},
    });
    return tabela;
}

const dfe::TTabelaCodigos& TabelaCanalCIOT() {
    static const dfe::TTabelaCodigos tabela({
        {0, "ANTT", "ANTT direta"},
        {1, "EFRETE", "eFrete"},
        {2, "PAMCARD", "Pamcard"},
    });
    return tabela;
}

const dfe::TTabelaCodigos& TabelaSituacaoCIOT() {
    static const dfe::TTabelaCodigos tabela({
        {0, "RASCUNHO", "RASCUNHO"},
        {1, "CONFIRMADO", "CONFIRMADO"},
        {2, "CANCELADO", "CANCELADO"},
        {3, "ENCERRADO", "ENCERRADO"},
    });
    return tabela;
}

const dfe::TTabelaCodigos& TabelaModalidadeCIOT() {
    static const dfe::TTabelaCodigos tabela({
        {0, "LOTACAO", "Lotação"},
        {1, "FRACIONADA", "Fracionada"},
        {2, "TAC_AGREGADO", "TAC agregado"},
    });
    return tabela;
}

QString MensagemCampoInicialCIOT(TCampoInicialRascunhoCIOT campo) {
    switch (campo) {
        case TCampoInicialRascunhoCIOT::ciCanal:
            return QStringLiteral("Selecione a configuração do canal.");
        case TCampoInicialRascunhoCIOT::ciModalidade:
            return QStringLiteral("Selecione a modalidade.");
        case TCampoInicialRascunhoCIOT::ciFimPrevisto:
            return QStringLiteral("Informe o fim da operação a partir do início.");
    }
    // Reached only by a value outside the enumeration, which gets an empty message.
    return {};
}

bool CasaPadraoCIOT(const QString& texto, const QString& padrao) {
    // The anchored pattern must match the whole text, and its alternatives are grouped: "a|b"
    // accepts "a" or "b" but not "ab".
    const QRegularExpression re(QRegularExpression::anchoredPattern(padrao));
    return re.match(texto).hasMatch();
}

QString NormalizarDocumentoCIOT(const QString& documento) {
    const QString maiusculo = documento.trimmed().toUpper();
    QString resultado;
    resultado.reserve(maiusculo.size());
    for (const QChar c : maiusculo) {
        // "12.345.678/0001-95" becomes "12345678000195". Letters are kept in upper case, and
        // neither length nor check digits are tested here.
        if (c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'_')
            continue;
        resultado.append(c);
    }
    return resultado;
}

int CodigoMeioPagamentoCIOT(const QString& meio) {
    const QString texto = meio.trimmed();
    bool ok = false;
    const int valor = TabelaMeioPagamentoCIOT().Valor(ok, texto);
    if (ok)
        return valor;
    // Only the savings account is also compared with the cedilla read as "c".
    QString semCedilha = texto;
    semCedilha.replace(QChar(u'ç'), QChar(u'c')).replace(QChar(u'Ç'), QChar(u'C'));
    // "CONTA POUPANÇA" becomes "CONTA POUPANCA" and gives 3. Zero means not recognised, since the
    // table starts at 1.
    return semCedilha.compare(TabelaMeioPagamentoCIOT().Codigo(3), Qt::CaseInsensitive) == 0 ? 3
                                                                                             : 0;
}

Currency SomarParcelasCIOT(const QList<TParcelaCIOT>& parcelas) {
    Currency soma;
    for (const TParcelaCIOT& p : parcelas)
        soma += p.Valor;
    return soma;
}

int TotalEixosCIOT(int eixosTracao, const QList<TImplementoCIOT>& implementos) {
    if (eixosTracao <= 0)
        return 0;
    int total = eixosTracao;
    for (const TImplementoCIOT& i : implementos) {
        // One implement without axles voids the whole total, because a partial sum would look like
        // a real one: 3 with 2 and 3 gives 8, but 3 with 2 and 0 gives 0.
        if (i.Eixos < 1)
            return 0;
        total += i.Eixos;
    }
    return total;
}

bool CoordenadasInformadasCIOT(const TCoordenadasCIOT& coordenadas) {
    // One coordinate is enough, so a half-filled pair counts as informed.
    return coordenadas.Latitude.Informado || coordenadas.Longitude.Informado;
}

TAnguloCIOT LerAnguloCIOT(const QString& texto, const QString& campo) {
    TAnguloCIOT angulo;
    // Only surrounding blanks are trimmed: a line break left in the text fails the pattern,
    // which matches the whole text.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ')
        --fim;
    const QString t = texto.mid(inicio, fim - inicio);
    // A blank field is no error: the angle returns with Informado unset.
    if (t.isEmpty())
        return angulo;
    bool ok = false;
    double valor = 0.0;
    if (CasaPadraoCIOT(t, QStringLiteral("[+-]?[0-9]{1,3}([.,][0-9]{1,6})?"))) {
        QString ponto = t;
        // The C locale takes only a point as the decimal mark, so "-23,55052" is read as
        // -23.55052.
        ponto.replace(u',', u'.');
        valor = QLocale::c().toDouble(ponto, &ok);
    }
    if (!ok) {
        throw platform::base::EArgumentException(
            QStringLiteral("Informe %1 em graus decimais, com até seis casas.").arg(campo));
    }
    angulo.Informado = true;
    angulo.Valor = valor;
    return angulo;
}

bool ParteDocumentoCompletaCIOT(const TParteDocumentoCIOT& parte) {
    // 11 and 14 are the lengths of a CPF and a CNPJ.
    const qsizetype n = parte.Documento.size();
    return (n == 11 || n == 14) && !parte.Nome.isEmpty() && !parte.Logradouro.isEmpty() &&
           !parte.Numero.isEmpty() && !parte.Bairro.isEmpty();
}

QString DestinatarioComumCIOT(const QList<TDocumentoViagemCIOT>& documentos) {
    QString comum;
    for (const TDocumentoViagemCIOT& d : documentos) {
        const QString doc = NormalizarDocumentoCIOT(d.Destinatario.Documento);
        // One document of another length, or one that differs from those before it, leaves no
        // common recipient. An empty list also gives an empty text.
        if ((doc.size() != 11 && doc.size() != 14) || (!comum.isEmpty() && doc != comum))
            return {};
        comum = doc;
    }
    return comum;
}

void AplicarContratantesCIOT(TRascunhoCIOT& rascunho, const QStringList& contratantes) {
    // Only a draft not yet stored is filled in; one with an Id keeps what was saved.
    if (rascunho.Id != 0)
        return;
    QStringList lista;
    for (const QString& c : contratantes) {
        const QString doc = NormalizarDocumentoCIOT(c);
        // Repeats are dropped after normalising, so "12.345.678/0001-95" and "12345678000195"
        // count as one contractor and give a full-load operation.
        if (!doc.isEmpty() && !lista.contains(doc, Qt::CaseInsensitive))
            lista.append(doc);
    }
    rascunho.DocumentoDestinatario = DestinatarioComumCIOT(rascunho.Documentos);
    if (lista.size() == 1) {
        rascunho.Modalidade = kModalidadeLotacaoCIOT;
        rascunho.DocumentoContratante = lista.first();
    } else if (lista.size() > 1) {
        // Several contractors make the load fractional: all go to the additional list and the
        // single contractor is cleared. With none, the modality stays as it was.
        rascunho.Modalidade = kModalidadeFracionadaCIOT;
        rascunho.ContratantesAdicionais = lista;
        rascunho.DocumentoContratante.clear();
    }
}

}  // namespace transport
