/*
 * Keeps the list of products in the mix and writes it as a protected order workbook. The list
 * methods each open a connection of their own, and those that change the table finish their
 * transaction before returning. The workbook is built in a temporary file beside the target and
 * moved over it at the end, so a failure on the way leaves the previous file as it was. Library
 * errors become an EErro that names the target file.
 */
#include "products/product/store/mix_excel.h"

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/os/installation_secrets.h"

#include <xlsxwriter.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace products {

using platform::base::EErro;

QVector<TItemMixExcel> TMixExcelFireDAC::Listar() const {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*conexao);
    // The fourth column is not read below, as the item has no quantity and the workbook writes its
    // own zero.
    q.Open(
        QStringLiteral("select ID_PRODUTO as CODIGO, DESCRICAO, UNIDADE, 0 as QUANTIDADE from "
                       "VW_MIX_EXCEL order by DESCRICAO, ID_PRODUTO"));
    QVector<TItemMixExcel> r;
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString()});
        q.Next();
    }
    q.Close();
    return r;
}

// Inserts without looking first and lets the database refuse a duplicate. With a lookup, two users
// adding the same product at once could both find it absent.
bool TMixExcelFireDAC::Adicionar(int Codigo) const {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    conexao->StartTransaction();
    try {
        conexao->ExecSQL(QStringLiteral("insert into TB_MIX_EXCEL(ID_PRODUTO) values (:CODIGO)"),
                         {Codigo});
        conexao->Commit();
        return true;
    } catch (const platform::db::UniqueViolationError&) {
        conexao->Rollback();
        return false;
    } catch (...) {
        // The transaction may already be over when the error arrives, and a failing rollback here
        // would hide the original exception.
        if (conexao->InTransaction())
            conexao->Rollback();
        throw;
    }
}

void TMixExcelFireDAC::Remover(int Codigo) const {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    conexao->StartTransaction();
    try {
        // The number of deleted rows is not examined, so removing a product that is not in the mix
        // ends normally.
        conexao->ExecSQL(QStringLiteral("delete from TB_MIX_EXCEL where ID_PRODUTO = :CODIGO"),
                         {Codigo});
        conexao->Commit();
    } catch (...) {
        if (conexao->InTransaction())
            conexao->Rollback();
        throw;
    }
}

QString SenhaProtecaoPlanilhaMix() {
    const QString senha = platform::os::InstallationSecrets::Load().Value(
        QStringLiteral("planilha_mix_senha"), QStringLiteral("BACKOFFICE_PLANILHA_MIX_SENHA"));
    // A setting that comes back empty counts as not configured.
    return senha.isEmpty() ? QStringLiteral("lunaquik_seal") : senha;
}

namespace {

// Closes the workbook when an exception leaves GravarPlanilhaMix early. workbook_close also frees
// the workbook and its result is dropped here, so the normal path closes it explicitly instead.
struct FecharLivro {
    void operator()(lxw_workbook* livro) const {
        if (livro)
            workbook_close(livro);
    }
};

void Verificar(lxw_error erro, const QString& Arquivo) {
    if (erro != LXW_NO_ERROR)
        throw EErro(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2")
                        .arg(Arquivo, QString::fromUtf8(lxw_strerror(erro))));
}

// Column width in characters of the longest text (the header's included), with a margin.
double Largura(int Caracteres) {
    // Excel allows at most 255 characters of column width. "DESCRICAO" has 9, giving 9 x 1.1 + 2 =
    // 11.9; from 230 characters on the limit applies.
    return std::min(255.0, Caracteres * 1.1 + 2.0);
}

}  // namespace

void GravarPlanilhaMix(const QVector<TItemMixExcel>& Itens, const QString& Arquivo,
                       const QString& Senha, const std::function<void(int, int)>& Progresso) {
    const QFileInfo destino(Arquivo);
    // Created in the target's own directory so that the final rename stays within one file system.
    // Until auto-removal is turned off at the end, leaving this function deletes the file.
    QTemporaryFile temporario(destino.absoluteDir().filePath(QStringLiteral(".mix-XXXXXX.xlsx")));
    if (!temporario.open())
        throw EErro(QString::fromUtf8("Não foi possível criar o arquivo %1: %2")
                        .arg(Arquivo, temporario.errorString()));
    // Only the reserved name is needed from here on: the library opens the path itself.
    temporario.close();
    const QByteArray caminho = QFile::encodeName(temporario.fileName());

    // Declared after the temporary file and so destroyed before it, which closes the workbook
    // before its file is removed.
    std::unique_ptr<lxw_workbook, FecharLivro> livro(workbook_new(caminho.constData()));
    if (!livro)
        throw EErro(QString::fromUtf8("Não foi possível criar o arquivo %1.").arg(Arquivo));
    lxw_worksheet* folha = workbook_add_worksheet(livro.get(), "Mercadorias");
    if (!folha)
        throw EErro(QString::fromUtf8("Não foi possível criar o arquivo %1.").arg(Arquivo));

    // The formats belong to the workbook and are freed with it, so they must not be used after it
    // is closed.
    const auto formato = [&livro](bool negrito, int tamanho) {
        lxw_format* f = workbook_add_format(livro.get());
        format_set_font_name(f, "Arial");
        format_set_font_size(f, tamanho);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (negrito)
            format_set_bold(f);
        return f;
    };
    lxw_format* normal = formato(false, 10);
    lxw_format* cabecalho = formato(true, 12);
    format_set_bg_color(cabecalho, 0xC0C0C0);
    format_set_pattern(cabecalho, LXW_PATTERN_SOLID);
    lxw_format* quantidade = formato(false, 10);
    // Cells are locked by default, but this takes effect once the sheet is protected. Unlocking
    // this format is what leaves the quantity open for typing.
    format_set_unlocked(quantidade);

    const char* titulos[] = {"CODIGO", "DESCRICAO", "UNIDADE", "QUANTIDADE"};
    int larguras[4] = {};
    for (int c = 0; c < 4; ++c) {
        Verificar(worksheet_write_string(folha, 0, lxw_col_t(c), titulos[c], cabecalho), Arquivo);
        larguras[c] = int(qstrlen(titulos[c]));
    }
    Verificar(worksheet_set_row(folha, 0, 18, cabecalho), Arquivo);
    const int total = int(Itens.size());
    for (int i = 0; i < total; ++i) {
        const TItemMixExcel& item = Itens[i];
        const auto linha = lxw_row_t(i + 1);
        Verificar(worksheet_set_row(folha, linha, 18, nullptr), Arquivo);
        Verificar(worksheet_write_number(folha, linha, 0, item.Codigo, normal), Arquivo);
        Verificar(
            worksheet_write_string(folha, linha, 1, item.Descricao.toUtf8().constData(), normal),
            Arquivo);
        Verificar(
            worksheet_write_string(folha, linha, 2, item.Unidade.toUtf8().constData(), normal),
            Arquivo);
        Verificar(worksheet_write_number(folha, linha, 3, 0, quantidade), Arquivo);
        larguras[0] = std::max(larguras[0], int(QString::number(item.Codigo).size()));
        larguras[1] = std::max(larguras[1], int(item.Descricao.size()));
        larguras[2] = std::max(larguras[2], int(item.Unidade.size()));
        if (Progresso)
            Progresso(i + 1, total);
    }
    // Widths are set after the rows because they depend on the longest text found. The quantity
    // column keeps its heading's length, 10 characters, giving a width of 13.
    for (int c = 0; c < 4; ++c)
        Verificar(
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), Largura(larguras[c]), normal),
            Arquivo);
    worksheet_set_default_row(folha, 18, LXW_FALSE);
    const QByteArray senha = Senha.toUtf8();
    worksheet_protect(folha, senha.constData(), nullptr);
    // The file is written at this point, so disk errors surface here. Releasing the pointer first
    // keeps the deleter from closing a workbook that this call has already freed.
    Verificar(workbook_close(livro.release()), Arquivo);

    // Only a complete workbook replaces the target.
    if (std::rename(caminho.constData(),
                    QFile::encodeName(destino.absoluteFilePath()).constData()) != 0)
        throw EErro(QString::fromUtf8("Não foi possível gravar o arquivo %1.").arg(Arquivo));
    // After the rename the temporary name no longer belongs to this object, so there is nothing
    // left for it to delete.
    temporario.setAutoRemove(false);
}

}  // namespace products
