/*
 * Supplies the defaults of a new customer card, the check of its required fields and the cleaning
 * of document numbers. ValidarRascunhoFicha joins the message for the card with one part for each
 * incomplete phone, and an empty text means the draft may go on. The document rule exists twice,
 * in C++ and as an SQL expression, and both walk kSeparadoresDocumento so that they drop the same
 * characters.
 */
#include "registrations/customers/core/ficha_cliente.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

namespace {

using framework::TCampoObrigatorio;

bool Preenchido(const QString& texto) {
    return !texto.trimmed().isEmpty();
}

// The characters that NormalizarDocumento drops, in the order the SQL expression drops them.
const QString kSeparadoresDocumento = QStringLiteral(" (),-./");

}  // namespace

TFichaCliente NovaFichaCliente(const QDateTime& DataCadastro) {
    TFichaCliente f;
    f.DataCadastro = DataCadastro;
    f.Identificacao.TipoPessoa = QStringLiteral("F");
    f.Identificacao.IndicadorIE = QStringLiteral("9");
    f.Endereco.UF = QStringLiteral("MG");
    f.EstadoCivil = QStringLiteral("S");
    f.Situacao = QStringLiteral("L");
    // Raw values count ten-thousandths, so 100 is 0.01 and 10000 would be 1.00.
    f.LimiteCredito = platform::base::Currency::FromRaw(100);  // 0.01
    f.Salario = platform::base::Currency();
    return f;
}

bool ValidarCamposObrigatoriosFicha(const TFichaCliente& Ficha, bool CadastroCompleto,
                                    QString& Mensagem) {
    const auto& id = Ficha.Identificacao;
    const auto& end = Ficha.Endereco;
    // UF is trimmed before the comparison, so " EX " also counts as abroad. TipoPessoa is compared
    // as it stands, and a value other than "F" or "J" asks for neither group of fields.
    const bool exterior = end.UF.trimmed() == kUFExterior;
    const bool fisica = id.TipoPessoa == QLatin1String("F");
    const bool juridica = id.TipoPessoa == QLatin1String("J");
    QVector<TCampoObrigatorio> campos;
    // Fields enter the list in the order of the calls below, which is the order in which the
    // message names them. A field whose condition is false is left out altogether, so it can't be
    // reported as missing.
    const auto exigir = [&campos](bool quando, const QString& rotulo, bool preenchido) {
        if (quando)
            campos.append(TCampoObrigatorio::Criar(rotulo, preenchido));
    };
    exigir(true, QStringLiteral("Nome ou razão social"), Preenchido(id.Nome));
    exigir(CadastroCompleto && !exterior, QStringLiteral("CPF ou CNPJ"), Preenchido(id.Documento));
    // Only indicator "1" asks for the registration; a new card starts with "9" and passes without
    // it.
    exigir(CadastroCompleto && !exterior && id.IndicadorIE == QLatin1String("1"),
           QStringLiteral("Inscrição estadual"), Preenchido(id.Inscricao));
    exigir(CadastroCompleto, QStringLiteral("Endereço"), Preenchido(end.Logradouro));
    exigir(CadastroCompleto, QStringLiteral("Bairro"), Preenchido(end.Bairro));
    exigir(CadastroCompleto, QStringLiteral("Cidade"), Preenchido(end.Cidade));
    exigir(CadastroCompleto, QStringLiteral("UF"), Preenchido(end.UF));
    exigir(CadastroCompleto && fisica, QStringLiteral("Nome do pai"), Preenchido(id.Pai));
    exigir(CadastroCompleto && fisica, QStringLiteral("Nome da mãe"), Preenchido(id.Mae));
    exigir(CadastroCompleto && fisica, QStringLiteral("Data de nascimento"),
           id.Nascimento.isValid());
    exigir(CadastroCompleto && juridica, QStringLiteral("Nome fantasia"),
           Preenchido(id.NomeFantasia));
    Mensagem = framework::MensagemCamposObrigatorios(campos);
    return Mensagem.isEmpty();
}

bool ValidarTelefoneFicha(const TTelefoneFichaCliente& Telefone, QString& Mensagem) {
    Mensagem = framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QStringLiteral("Número"), Preenchido(Telefone.Numero)),
         TCampoObrigatorio::Criar(QStringLiteral("Tipo"), Preenchido(Telefone.Tipo))});
    return Mensagem.isEmpty();
}

QString ValidarRascunhoFicha(const TRascunhoFichaCliente& Rascunho, bool CadastroCompleto) {
    QString texto;
    // The result can be ignored because texto stays empty when no field is missing.
    ValidarCamposObrigatoriosFicha(Rascunho.Ficha, CadastroCompleto, texto);
    for (int i = 0; i < Rascunho.Telefones.size(); ++i) {
        QString mensagem;
        if (ValidarTelefoneFicha(Rascunho.Telefones[i], mensagem))
            continue;
        // The blank line goes between parts only, so a text that starts with a phone has no
        // leading break.
        if (!texto.isEmpty())
            texto += QStringLiteral("\r\n\r\n");
        // Phones are numbered by their position in the list, counted from 1. If the first is
        // complete and the second is not, the text says "Telefone 2."
        texto += QStringLiteral("Telefone %1. %2").arg(i + 1).arg(mensagem);
    }
    return texto;
}

QString SomenteDigitosDocumento(const QString& Documento) {
    QString r = Documento.trimmed();
    // Parentheses and commas stay, unlike in NormalizarDocumento: "(11) 222,333" becomes
    // "(11)222,333" here and "11222333" there.
    for (QChar c : {QChar('.'), QChar('-'), QChar('/'), QChar(' ')})
        r.remove(c);
    return r;
}

QString NormalizarDocumento(const QString& Documento) {
    QString r = Documento.trimmed();
    for (QChar c : kSeparadoresDocumento)
        r.remove(c);
    return r;
}

QString ExpressaoDocumentoNormalizado(const QString& Coluna) {
    QString sql = QStringLiteral("trim(%1)").arg(Coluna);
    // Each pass wraps the expression built so far, so trim ends up innermost and "/" outermost,
    // seven replaces in all. The first two passes over X give replace(replace(trim(X), ' ', ''),
    // '(', ''). Changing the characters or their order changes the text, which must stay equal to
    // the one in the index. None of them is a quote, so the SQL literals need no escaping.
    for (QChar c : kSeparadoresDocumento)
        sql = QStringLiteral("replace(%1, '%2', '')").arg(sql, c);
    return sql;
}

}  // namespace registrations
