#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/common/core/basico.h"
#include "framework/common/core/campos_obrigatorios.h"

#include <QDateTime>
#include <QString>

namespace finance {

// What the payable and the receivable titles do alike with the fields they share (nature,
// document, dates, value, interest and discount rules, instalment, banks).

// A new title typed by hand: open, created at Momento, issued that day, due a month later,
// document type 1, instalment 1 of 1, the user's nature and defaults.
template <class TTitulo>
TTitulo NovoTituloDigitado(int Natureza, const framework::TConfiguracaoInicialTitulo& Padroes,
                           const QDateTime& Momento) {
    TTitulo t;
    t.Situacao = QStringLiteral("A");
    t.Cadastro = Momento;
    t.Emissao = QDateTime(Momento.date(), QTime(0, 0));
    t.Vencimento = QDateTime(Momento.date().addMonths(1), QTime(0, 0));
    t.Natureza = Natureza;
    t.TipoDocumento = 1;
    t.Parcela = 1;
    t.Parcelas = 1;
    t.TipoJuro = Padroes.TipoJuro;
    t.TaxaJuro = Padroes.TaxaJuro;
    t.TipoDesconto = Padroes.TipoDesconto;
    t.Historico = Padroes.Historico;
    t.Juro = Padroes.Juro;
    t.Desconto = Padroes.Desconto;
    return t;
}

// The required fields missing, one "• " line each in the record's order, the party (Pessoa,
// given when TemPessoa) first; empty when none is.
template <class TTitulo>
QString CamposFaltandoTitulo(const TTitulo& t, const QString& Pessoa, bool TemPessoa) {
    using framework::TCampoObrigatorio;
    const auto dada = [](const QDateTime& m) { return !(m.isNull() || !m.isValid()); };
    return framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(Pessoa, TemPessoa),
        TCampoObrigatorio::Criar(QString::fromUtf8("Natureza do lançamento"), t.Natureza > 0),
        TCampoObrigatorio::Criar(QString::fromUtf8("Número do documento"),
                                 !t.Documento.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Data de emissão"), dada(t.Emissao)),
        TCampoObrigatorio::Criar(QStringLiteral("Vencimento"), dada(t.Vencimento)),
        TCampoObrigatorio::Criar(QStringLiteral("Valor"), !t.Valor.IsZero()),
        TCampoObrigatorio::Criar(QStringLiteral("Tipo de juros"), !t.TipoJuro.isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("Taxa de juros"), !t.TaxaJuro.isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("Tipo de desconto"), !t.TipoDesconto.isEmpty()),
    });
}

inline const QString kMsgExigeTituloAberto =
    QString::fromUtf8("A operação exige um título em aberto.");

// The save flow's preparation: the same code as the title it started from, an open one
// unless it is new; a deletion or cancellation as it is; otherwise document and history
// trimmed and the fields checked by Validar.
template <class TTitulo>
QString PrepararGravacaoTitulo(framework::TAcaoCadastroSimples Acao, const TTitulo& Original,
                               TTitulo& Dados, QString (*Validar)(const TTitulo&)) {
    if (Dados.Codigo != Original.Codigo || (Acao != framework::TAcaoCadastroSimples::csIncluir &&
                                            Original.Situacao != QLatin1String("A")))
        return kMsgExigeTituloAberto;
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    Dados.Documento = Dados.Documento.trimmed();
    Dados.Historico = Dados.Historico.trimmed();
    return Validar(Dados);
}

}  // namespace finance
