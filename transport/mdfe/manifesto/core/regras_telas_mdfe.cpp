#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"

namespace transport {

TCampoSeguroMDFe FaltaParaAverbacao(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                                    const QString& Averbacao, const QString& Apolice) {
    if (!TemResponsavel)
        return TCampoSeguroMDFe::Responsavel;
    if (Nome.trimmed().isEmpty())
        return TCampoSeguroMDFe::Nome;
    if (CNPJ.trimmed().isEmpty())
        return TCampoSeguroMDFe::CNPJ;
    if (Averbacao.trimmed().isEmpty())
        return TCampoSeguroMDFe::Averbacao;
    if (Apolice.trimmed().isEmpty())
        return TCampoSeguroMDFe::Apolice;
    return TCampoSeguroMDFe::Nenhum;
}

bool SeguroCompleto(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                    const QString& Apolice) {
    return TemResponsavel && !Nome.trimmed().isEmpty() && !CNPJ.trimmed().isEmpty() &&
           !Apolice.trimmed().isEmpty();
}

QString DocumentoSemMascara(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            r.append(c);
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            r.append(c.toUpper());
    return r;
}

std::optional<platform::base::Currency> QuantidadeUnidade(const QString& Texto) {
    if (Texto.trimmed().isEmpty())
        return std::nullopt;
    return platform::base::Currency::Parse(Texto.trimmed());
}

bool UnidadeCompleta(int Tipo, const QString& Identificacao, const QString& Quantidade) {
    return Tipo >= 0 && !Identificacao.trimmed().isEmpty() &&
           QuantidadeUnidade(Quantidade).has_value();
}

const QList<QPair<int, QString>>& TiposUnidadeTransporteMDFe() {
    static const QList<QPair<int, QString>> tipos = {{0, QString::fromUtf8("Rodoviário tração")},
                                                     {1, QString::fromUtf8("Rodoviário reboque")},
                                                     {2, QStringLiteral("Navio")},
                                                     {3, QStringLiteral("Balsa")},
                                                     {4, QStringLiteral("Aeronave")},
                                                     {5, QString::fromUtf8("Vagão")},
                                                     {6, QStringLiteral("Outros")}};
    return tipos;
}

const QList<QPair<int, QString>>& TiposUnidadeCargaMDFe() {
    static const QList<QPair<int, QString>> tipos = {{0, QString::fromUtf8("Contêiner")},
                                                     {1, QStringLiteral("ULD")},
                                                     {2, QStringLiteral("Palete")},
                                                     {3, QStringLiteral("Outros")}};
    return tipos;
}

const QList<QPair<int, QString>>& ResponsaveisSeguroMDFe() {
    static const QList<QPair<int, QString>> tipos = {
        {0, QStringLiteral("Emitente do MDF-e")},
        {1, QString::fromUtf8("Contratante do serviço de transporte")}};
    return tipos;
}

}  // namespace transport
