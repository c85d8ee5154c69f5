/*
 * Checks a migration sheet before import and forecasts what the import would do with it.
 * ValidarPlanilhaMigracao first requires the exact header, where a mismatch throws, and then runs
 * the product or person rules on each row that is not blank, collecting errors instead of
 * stopping. A Contexto carries the lookups, the error list and the keys already seen from row to
 * row, which is how duplicates inside the file are found. PreverImportacao walks the same rows
 * separately, using the lookups to count new, updated and ignored records.
 */
#include "registrations/migration/core/validacao_planilha.h"

#include <QSet>

namespace registrations {

using platform::base::Currency;

namespace {

// Stands in for the column name when an error concerns a whole row or the whole file.
const QString kLinha = QStringLiteral("LINHA");

// State of one validation run. Apart from tipo and chaves the members are references, so the
// objects behind them must outlive it; chaves starts empty, which limits duplicate detection to
// the current file.
struct Contexto {
    TMigracaoTipo tipo;
    IConsultaCadastrosMigracao& consulta;
    const TValidadorDocumento& validarDocumento;
    QSet<QString> chaves;
    std::vector<TErroPlanilhaMigracao>& erros;
    const TPlanilhaMigracao& planilha;
};

// Takes the row as the user sees it, counted from 1, with 0 for the whole file. The message comes
// before the value in the parameters but after it in the stored error.
void Erro(Contexto& c, int linha, const QString& campo, const QString& mensagem,
          const QString& valor = {}) {
    c.erros.push_back({linha, campo, valor, mensagem});
}

// True when the value was already seen in the file under that column.
bool ChaveRepetida(Contexto& c, const QString& coluna, const QString& valor) {
    const QString v = valor.trimmed();
    // Blank values never clash, so optional columns may stay empty in many rows.
    if (v.isEmpty())
        return false;
    // The column name keeps equal values of different columns apart, and upper case makes "ab1"
    // and "AB1" the same key. The first occurrence is stored without an error; each later one is
    // reported.
    const QString chave = coluna.toUpper() + ':' + v.toUpper();
    if (c.chaves.contains(chave))
        return true;
    c.chaves.insert(chave);
    return false;
}

// Blank is neither, so a caller that allows an empty cell has to test for that first.
bool SouN(const QString& v) {
    return v.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 ||
           v.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0;
}

const QString kNumerico =
    QStringLiteral("Valor numerico invalido; use virgula como separador decimal.");

// Column index: the position of the name in the kind's header.
int Col(TMigracaoTipo tipo, const QString& nome) {
    // An unknown name gives -1, which ValorCelula reads as blank, so a name passed here must match
    // the header exactly for its column to be checked.
    return static_cast<int>(ColunasModeloMigracao(tipo).split(';').indexOf(nome));
}

// The row index stays zero-based for the number mark and gets 1 added for the error. A blank cell
// passes, because these amounts are optional.
void ChecarDecimal(Contexto& c, int indice, const QStringList& linha, const QString& campo) {
    const int col = Col(c.tipo, campo);
    const QString v = ValorCelula(linha, col);
    if (v.isEmpty())
        return;
    Currency valor;
    if (!LerDecimalPlanilha(v, valor, c.planilha.CelulaNumerica(indice, col)))
        Erro(c, indice + 1, campo, kNumerico, v);
    else if (valor < Currency())
        Erro(c, indice + 1, campo, QStringLiteral("Valor negativo nao permitido."), v);
}

bool InteiroDecimal(const QString& v, qint64& numero) {
    bool ok = false;
    // Whole numbers in base 10 only: "30" is accepted, "30,5" and "abc" are not.
    numero = v.toLongLong(&ok);
    return ok;
}

// Clients and suppliers share these rules because the origin code, person type, name and document
// hold positions 0, 1, 2 and 4 in both layouts. Later positions differ: 16 is LIMITE_CREDITO for
// clients and PRAZO_PAGAMENTO for suppliers. A row can collect several errors in one pass.
void RegrasPessoa(Contexto& c, int indice, const QStringList& linha) {
    const int n = indice + 1;
    const bool clientes = c.tipo == TMigracaoTipo::mtClientes;
    const QString tipoPessoa = ValorCelula(linha, 1);
    if (tipoPessoa.compare(QStringLiteral("F"), Qt::CaseInsensitive) != 0 &&
        tipoPessoa.compare(QStringLiteral("J"), Qt::CaseInsensitive) != 0)
        Erro(c, n, QStringLiteral("TIPO_PESSOA"), QStringLiteral("Tipo de pessoa deve ser F ou J."),
             tipoPessoa);
    if (ValorCelula(linha, 2).isEmpty()) {
        if (clientes)
            Erro(c, n, QStringLiteral("NOME_RAZAO_SOCIAL"),
                 QStringLiteral("Nome ou razao social obrigatorio."));
        else
            Erro(c, n, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao social obrigatoria."));
    }
    if (clientes) {
        const QString ativo = ValorCelula(linha, 18);
        // Blank is accepted for clients, unlike in the product rules.
        if (!ativo.isEmpty() && !SouN(ativo))
            Erro(c, n, QStringLiteral("ATIVO"), QStringLiteral("Informe S ou N."), ativo);
        // The import would drop a limit it cannot read and store any indicator.
        const QString indicador = ValorCelula(linha, 6);
        if (!indicador.isEmpty() && indicador != QStringLiteral("1") &&
            indicador != QStringLiteral("2") && indicador != QStringLiteral("9"))
            Erro(c, n, QStringLiteral("INDICADOR_IE"), QStringLiteral("Informe 1, 2 ou 9."),
                 indicador);
        ChecarDecimal(c, indice, linha, QStringLiteral("LIMITE_CREDITO"));
    } else {
        const QString prazo = ValorCelula(linha, 16);
        qint64 dias = 0;
        if (!prazo.isEmpty() && !InteiroDecimal(prazo, dias))
            Erro(c, n, QStringLiteral("PRAZO_PAGAMENTO"),
                 QStringLiteral("Prazo de pagamento deve ser um numero inteiro de dias."), prazo);
    }
    const QString documento = ValorCelula(linha, 4);
    const QString digitos = DigitosDocumentoPlanilha(documento);
    // The document is optional, and one made of nothing but punctuation counts as blank.
    if (!digitos.isEmpty()) {
        // With no validator supplied, a filled document is reported as invalid instead of being
        // let through.
        if (!c.validarDocumento || !c.validarDocumento(digitos))
            Erro(c, n, QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF/CNPJ invalido."), documento);
        int quantidade = 0;
        c.consulta.BuscarDocumento(c.tipo, documento, quantidade);
        // With several matches the import could not tell which record is meant; PreverImportacao
        // throws in the same situation.
        if (quantidade > 1)
            Erro(c, n, QStringLiteral("CPF_CNPJ"),
                 QStringLiteral("O documento corresponde a mais de um cadastro existente."),
                 documento);
    }
    // Comparing the stripped form makes "12.345-6" and "123456" duplicates, while the error still
    // shows the text as typed.
    if (ChaveRepetida(c, QStringLiteral("CPF_CNPJ"), digitos))
        Erro(c, n, QStringLiteral("CPF_CNPJ"), QStringLiteral("Registro duplicado no arquivo."),
             documento);
    const QString origem = ValorCelula(linha, 0);
    if (ChaveRepetida(c, QStringLiteral("CODIGO_ORIGEM"), origem))
        Erro(c, n, QStringLiteral("CODIGO_ORIGEM"),
             QStringLiteral("Codigo de origem duplicado no arquivo."), origem);
}

// Positions follow the product layout of ColunasModeloMigracao. A blank identifier means a new
// product; a filled one must be a whole number that the lookup finds, with 0 as its answer for not
// found.
void RegrasProduto(Contexto& c, int indice, const QStringList& linha) {
    const int n = indice + 1;
    const QString id = ValorCelula(linha, 0);
    if (!id.isEmpty()) {
        qint64 codigo = 0;
        if (!InteiroDecimal(id, codigo))
            Erro(c, n, QStringLiteral("PROD_IDPRODUTO"),
                 QStringLiteral("Informe um identificador numerico valido."), id);
        else if (c.consulta.BuscarProduto(codigo) == 0)
            Erro(c, n, QStringLiteral("PROD_IDPRODUTO"),
                 QStringLiteral(
                     "O produto informado nao existe; deixe o campo vazio para inserir um novo."),
                 id);
    }
    struct Obrigatorio {
        int coluna;
        const char* campo;
        const char* mensagem;
    };
    // The positions must agree with the names beside them, since the name is used just for the
    // error.
    static const Obrigatorio obrigatorios[] = {
        {2, "DESCRICAO", "Descricao do produto obrigatoria."},
        {4, "UNIDADE", "Unidade obrigatoria."},
        {5, "DEPARTAMENTO", "Departamento obrigatorio."},
        {6, "SECAO", "Secao obrigatoria."},
        {7, "MARCA", "Marca obrigatoria."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (ValorCelula(linha, o.coluna).isEmpty())
            Erro(c, n, QLatin1String(o.campo), QLatin1String(o.mensagem));
    }
    const QString unidade = ValorCelula(linha, 4);
    // A blank unit passes here, having been reported by the loop above.
    if (unidade.size() > 3)
        Erro(c, n, QStringLiteral("UNIDADE"),
             QStringLiteral("Unidade deve ter no maximo 3 caracteres."), unidade);
    const QString ncm = ValorCelula(linha, 13);
    if (ncm.isEmpty()) {
        Erro(c, n, QStringLiteral("NCM"),
             QStringLiteral("NCM e obrigatorio no cadastro atual de produtos."));
    } else {
        // Exactly eight ASCII digits: "1234.56.78" fails with ten characters, and so does a code
        // that lost its leading zero and has seven.
        bool digitos = ncm.size() == 8;
        for (QChar ch : ncm)
            digitos = digitos && ch >= '0' && ch <= '9';
        if (!digitos)
            Erro(c, n, QStringLiteral("NCM"), QStringLiteral("NCM deve conter 8 digitos."), ncm);
    }
    if (ValorCelula(linha, 15).isEmpty())
        Erro(c, n, QStringLiteral("SITUACAO_TRIBUTARIA"),
             QStringLiteral("Situacao tributaria obrigatoria."));
    const QString ativo = ValorCelula(linha, 17);
    // There is no test for blank here, so an empty ATIVO is an error for products.
    if (!SouN(ativo))
        Erro(c, n, QStringLiteral("ATIVO"), QStringLiteral("Informe S ou N."), ativo);
    if (ChaveRepetida(c, QStringLiteral("PROD_IDPRODUTO"), id))
        Erro(c, n, QStringLiteral("PROD_IDPRODUTO"),
             QStringLiteral("Identificador de produto duplicado no arquivo."), id);
    const QString origem = ValorCelula(linha, 1);
    if (ChaveRepetida(c, QStringLiteral("CODIGO_ORIGEM"), origem))
        Erro(c, n, QStringLiteral("CODIGO_ORIGEM"),
             QStringLiteral("Codigo de origem duplicado no arquivo."), origem);
    const QString barras = ValorCelula(linha, 3);
    if (ChaveRepetida(c, QStringLiteral("CODIGO_BARRAS"), barras))
        Erro(c, n, QStringLiteral("CODIGO_BARRAS"),
             QStringLiteral("Codigo de barras duplicado no arquivo."), barras);
    // These are looked up by name, so the number mark is read from the same column as the text.
    for (const char* campo :
         {"PRECO_CUSTO", "PRECO_VENDA", "ESTOQUE_INICIAL", "ESTOQUE_MINIMO", "ALIQUOTA_ICMS"})
        ChecarDecimal(c, indice, linha, QLatin1String(campo));
}

}  // namespace

// Strips points, slashes, hyphens and spaces and keeps the rest, letters included, so the
// validator still has to judge the content.
QString DigitosDocumentoPlanilha(const QString& texto) {
    QString d = texto;
    d.remove('.').remove('/').remove('-').remove(' ');
    return d;
}

// Throws at the first mismatch, because the row rules read by position and would misread a
// different layout. Returns the number of columns, which later limits the row width.
int ValidarCabecalhoPlanilha(const TPlanilhaMigracao& planilha, TMigracaoTipo tipo,
                             const QString& legenda) {
    if (planilha.GetQuantidade() < 2)
        throw ECabecalhoPlanilha(
            QStringLiteral("A planilha precisa conter cabecalho e ao menos um registro."));
    const int b = planilha.PrimeiraLinhaDados();
    // Guards the header access below: a sheet with the instructions marker and two rows has b = 3
    // and is refused, since index 2 does not exist.
    if (planilha.GetQuantidade() < b)
        throw ECabecalhoPlanilha(QStringLiteral("O modelo esta incompleto. Gere um novo modelo."));
    const QStringList& cabecalho = planilha.GetLinha(b - 1);
    const QStringList esperado = ColunasModeloMigracao(tipo).split(';');
    // The count must match exactly, so even an extra empty heading is refused.
    if (cabecalho.size() != esperado.size())
        throw ECabecalhoPlanilha(
            QStringLiteral("O cabecalho nao corresponde ao modelo para %1.").arg(legenda));
    for (int i = 0; i < esperado.size(); ++i) {
        // Case and outer spaces are ignored. Both texts enter the message in one arg call, so a
        // "%1" inside the received heading is not substituted again.
        if (cabecalho.at(i).trimmed().compare(esperado.at(i).trimmed(), Qt::CaseInsensitive) != 0)
            throw ECabecalhoPlanilha(
                QStringLiteral("Coluna %1 invalida. Esperado \"%2\", recebido \"%3\".")
                    .arg(i + 1)
                    .arg(esperado.at(i), cabecalho.at(i)));
    }
    return static_cast<int>(esperado.size());
}

TValidacaoPlanilhaMigracao ValidarPlanilhaMigracao(const TPlanilhaMigracao& planilha,
                                                   TMigracaoTipo tipo, const QString& legenda,
                                                   const TValidadorDocumento& validarDocumento,
                                                   IConsultaCadastrosMigracao& consulta) {
    TValidacaoPlanilhaMigracao resultado;
    const int colunas = ValidarCabecalhoPlanilha(planilha, tipo, legenda);
    // Erros is passed by reference, so the rules write straight into the result returned below.
    Contexto c{tipo, consulta, validarDocumento, {}, resultado.Erros, planilha};
    for (int i = planilha.PrimeiraLinhaDados(); i < planilha.GetQuantidade(); ++i) {
        const QStringList& linha = planilha.GetLinha(i);
        if (LinhaVazia(linha))
            continue;
        // Counted before the rules run, so rows with errors are included and zero means that no
        // row had content.
        ++resultado.QuantidadeRegistros;
        // A row that is too wide may have shifted cells, so the other rules are skipped for it. A
        // shorter row goes on, with its absent cells read as blank.
        if (linha.size() > colunas) {
            Erro(c, i + 1, kLinha, QStringLiteral("Quantidade de colunas maior que o cabecalho."));
            continue;
        }
        if (tipo == TMigracaoTipo::mtProdutos)
            RegrasProduto(c, i, linha);
        else
            RegrasPessoa(c, i, linha);
    }
    if (resultado.QuantidadeRegistros == 0)
        Erro(c, 0, kLinha, QStringLiteral("Informe pelo menos um registro para importar."));
    return resultado;
}

// Writes nothing and checks neither the header nor the row rules, so the sheet must already have
// the layout of its kind. The three counts add up to the rows that are not blank.
TPrevisaoImportacao PreverImportacao(const TPlanilhaMigracao& planilha, TMigracaoTipo tipo,
                                     IConsultaCadastrosMigracao& consulta,
                                     bool atualizarExistentes) {
    TPrevisaoImportacao previsao;
    for (int i = planilha.PrimeiraLinhaDados(); i < planilha.GetQuantidade(); ++i) {
        const QStringList& linha = planilha.GetLinha(i);
        if (LinhaVazia(linha))
            continue;
        bool existente = false;
        if (tipo == TMigracaoTipo::mtProdutos) {
            qint64 codigo = 0;
            // A blank or unreadable identifier is looked up as 0 and counts as new when the lookup
            // answers 0.
            if (!InteiroDecimal(ValorCelula(linha, 0), codigo))
                codigo = 0;
            existente = consulta.BuscarProduto(codigo) != 0;
        } else {
            int quantidade = 0;
            const qint64 codigo = consulta.BuscarDocumento(tipo, ValorCelula(linha, 4), quantidade);
            // Stops the whole forecast, because an ambiguous row fits none of the counts.
            if (quantidade > 1)
                throw EPlanilhaMigracao(
                    QStringLiteral("A linha %1 corresponde a mais de um cadastro; corrija a "
                                   "duplicidade antes de importar.")
                        .arg(i + 1));
            existente = codigo != 0;
        }
        // With ten rows of which four match existing records, the result is six new and four
        // updated, or four ignored when atualizarExistentes is false.
        if (!existente)
            ++previsao.Novos;
        else if (atualizarExistentes)
            ++previsao.Atualizados;
        else
            ++previsao.Ignorados;
    }
    return previsao;
}

}  // namespace registrations
